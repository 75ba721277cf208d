#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "interfaces/event_log_labels.h"

namespace orvo::events {

// The labels of an event log in one language and label set, as that language's module holds them
// (at most 49 characters each, as the control loads them).
struct LanguageLogLabels : EventLogLabels {
  std::u16string language;  // "ENGLISH", "GERMAN", ...
  EventLogLabelSet set = EventLogLabelSet::LanguageOffered;
};

// The shared folder of the language modules as the settings store names it, by the control's own
// rule (SharedFolderOf); empty when the store names none the control would take.
std::filesystem::path SharedModuleFolder();

// Both label sets of every language whose module loads from below `sharedFolder`, where the
// control finds it; languages whose module is missing are left out.
std::vector<LanguageLogLabels> LoadEventLogLabels(const std::filesystem::path& sharedFolder);

}  // namespace orvo::events
