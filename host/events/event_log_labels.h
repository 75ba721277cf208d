#pragma once
#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace orvo::events {

// The control labels its event log with one of two sets of texts: the first while its language
// is among those the host offers event texts in, the second otherwise.
enum class LabelSet { LanguageOffered, LanguageNotOffered };

// The labels of an event log in one language and label set, as the language module holds them
// (at most 49 characters each, as the control loads them).
struct EventLogLabels {
  std::u16string language;  // "ENGLISH", "GERMAN", ...
  LabelSet set = LabelSet::LanguageOffered;
  std::u16string title;
  std::u16string columnHeads;  // the three heads joined
  std::u16string firmware;
  std::u16string rack;
  std::u16string slot;
  std::u16string entry;
  std::u16string idLabel;  // with every ":" removed, as the log writes it
  std::u16string position;
  // The Hex-format detail lines, in the order of the record's fields they name.
  std::u16string hexEventId;
  std::u16string hexOb;
  std::u16string hexDatId;
  std::u16string hexPriority;
  std::u16string hexAdditionalInfo;
  std::u16string externalError;
  std::u16string internalError;
  std::u16string incoming;
  std::u16string outgoing;
};

// The shared folder of the language modules as the settings store names it, by the control's own
// rule (SharedFolderOf); empty when the store names none the control would take.
std::filesystem::path SharedModuleFolder();

// Both label sets of every language whose module loads from below `sharedFolder`, where the
// control finds it; languages whose module is missing are left out.
std::vector<EventLogLabels> LoadEventLogLabels(const std::filesystem::path& sharedFolder);

}  // namespace orvo::events
