#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/module_texts.h"

namespace orvo::host {

// The languages a module's event texts can be in, as their names appear in module data.
inline constexpr std::array<std::string_view, 7> kModuleLanguages{"ENGLISH", "GERMAN",   "FRENCH", "SPANISH",
                                                                  "ITALIAN", "JAPANESE", "CHINESE"};

// The moment of a buffer entry as the controller's clock gave it, to the millisecond.
struct EntryTimestamp {
  int year = 0;
  int month = 0;
  int day = 0;
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;
};

// The event texts of an entry in one language; `language` indexes ModuleData::textLanguages.
struct EntryTexts {
  std::uint32_t language = 0;
  TextId shortText = kEmptyText;
  TextId longText = kEmptyText;
};

// One entry of the diagnostic buffer.
struct ModuleEntry {
  EntryTimestamp timestamp;
  std::u16string eventId;  // hexadecimal digits, 4 or 8 of them
  std::u16string hex;      // the raw record in hexadecimal digits, its first byte the state byte
  std::vector<EntryTexts> texts;
};

// Identification and position of the module, as "Personality" carries them.
struct ModulePersonality {
  std::u16string name;
  std::u16string productCode;
  std::u16string swRelease;
  std::u16string rack;
  std::u16string slot;
};

// An attribute set exactly as a host sent it, lengths and all, or the error it answered.
struct RawReply {
  std::vector<std::u16string> names;
  std::vector<std::u16string> values;
  std::int32_t error = 0;
};

// A data object replayed as given. A reply for the requested "Language" takes precedence.
struct RawDataObject {
  RawReply reply;
  std::map<std::u16string, RawReply> byLanguage;
};

// A controller module's data, as a module-data file describes it. The structured part is what
// the host builds its four data objects from; raw objects replace the built one of their name.
struct ModuleData {
  ModulePersonality personality;
  std::vector<std::u16string> languages;
  std::optional<std::u16string> fallbackLanguage;
  std::optional<std::int32_t> timeDiff;
  std::vector<ModuleEntry> entries;

  // Names of the languages that entries carry texts in, indexed by EntryTexts::language.
  std::vector<std::u16string> textLanguages;
  // Every distinct text once; element 0 is the empty text.
  CModuleTexts texts;

  std::map<std::u16string, RawDataObject> rawObjects;
  // The data-object names handed to ConnectFeature; unset means the four standard ones.
  std::optional<std::vector<std::u16string>> offered;
  // Attribute-name lists given explicitly, by data-object name; the others are derived.
  std::map<std::u16string, std::vector<std::u16string>> attributeNames;

  std::u16string Text(TextId id) const { return texts.Text(id); }
};

}  // namespace orvo::host
