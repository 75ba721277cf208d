#include "host/module_data_reader.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <chrono>
#include <limits>
#include <new>
#include <optional>
#include <simdjson.h>
#include <span>
#include <unordered_map>
#include <unordered_set>
#include <vector>
#include <utility>

#include "host/data_object_replies.h"
#include "host/fixed_digits.h"
#include "host/json_string_escapes.h"
#include "host/json_syntax_check.h"
#include "host/module_text_table.h"
#include "host/module_data_error.h"
#include "host/module_data_message.h"
#include "interfaces/buffer_limits.h"
#include "interfaces/data_objects.h"
#include "platform/text/utf.h"

namespace orvo::host {
namespace {

namespace od = simdjson::ondemand;

static_assert(kModuleDataPadding >= simdjson::SIMDJSON_PADDING);
static_assert(kMostRawStrings == 4'000'000 && kMostBufferEntries == 99'999, "the reader's messages name these numbers");

using FieldNames = std::span<const std::string_view>;

constexpr std::string_view kTopLevelFields[] = {"personality", "languages",  "fallbackLanguage",
                                                "timeDiff",    "entries",    "dataObjects",
                                                "offered",     "attributeNames", "description"};
enum TopLevelField { kPersonality, kLanguages, kFallbackLanguage, kTimeDiff, kEntries, kDataObjects, kOffered,
                     kAttributeNames, kDescription };
constexpr std::string_view kPersonalityFields[] = {"Name", "ProductCode", "SWRelease", "Rack", "Slot"};
constexpr std::string_view kEntryFields[] = {"timestamp", "eventId", "hex", "texts"};
enum EntryField { kTimestamp, kEventId, kHex, kTexts };
constexpr std::string_view kTextFields[] = {"short", "long"};
constexpr std::string_view kRawObjectFields[] = {"names", "values", "error", "byLanguage"};
constexpr std::string_view kRawReplyFields[] = {"names", "values", "error"};
enum RawField { kNames, kValues, kError, kByLanguage };

// The lengths of a raw record in hexadecimal digits: for a 4-digit and an 8-digit event ID.
constexpr std::size_t kShortRecordDigits = 24;
constexpr std::size_t kLongRecordDigits = 28;
// The fewest bytes an entry is written in: {"timestamp":"YYYY-MM-DDThh:mm:ss","eventId":"1","hex":"..."}.
constexpr std::size_t kShortestEntryBytes = 82;

// A field that is not what it should be, found while reading; it is reported only once the
// whole text is known to be JSON, so that a syntax error always wins.
struct FieldFault {
  std::size_t offset = 0;
  std::string path;
  std::string problem;
  ModuleDataFault kind = ModuleDataFault::Other;
};

template <typename T>
T Take(simdjson::simdjson_result<T>&& result) {
  if (result.error()) throw simdjson::simdjson_error(result.error());
  return std::move(result).value_unsafe();
}

std::string Member(const std::string& path, std::string_view key) {
  const std::string shown = OneLine(key, kShownFileText);
  return path.empty() ? shown : path + "." + shown;
}

std::string Element(const std::string& path, std::size_t index) {
  return path + "[" + std::to_string(index) + "]";
}

int FieldIndex(FieldNames names, std::string_view key) {
  const auto it = std::find(names.begin(), names.end(), key);
  return it == names.end() ? -1 : static_cast<int>(it - names.begin());
}

bool IsHexDigits(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
  });
}

bool IsModuleLanguage(std::string_view name) {
  return std::find(kModuleLanguages.begin(), kModuleLanguages.end(), name) != kModuleLanguages.end();
}

std::string UnknownLanguage(std::string_view name) {
  return "unknown language " + Quoted(name) +
         " (the languages are ENGLISH, GERMAN, FRENCH, SPANISH, ITALIAN, JAPANESE and CHINESE)";
}

// Text checked to be ASCII (hexadecimal digits) widens character by character.
std::u16string WidenAscii(std::string_view text) { return std::u16string(text.begin(), text.end()); }

// "YYYY-MM-DDThh:mm:ss" with an optional ".mmm", naming a day that exists. The calendar starts
// with year 1: there is no year 0.
std::optional<EntryTimestamp> ParseTimestamp(std::string_view text) {
  if (text.size() != 19 && text.size() != 23) return std::nullopt;
  if (text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' || text[16] != ':') return std::nullopt;
  EntryTimestamp t;
  if (!ReadFixedDigits(text, 0, 4, t.year) || !ReadFixedDigits(text, 5, 2, t.month) || !ReadFixedDigits(text, 8, 2, t.day) ||
      !ReadFixedDigits(text, 11, 2, t.hour) || !ReadFixedDigits(text, 14, 2, t.minute) || !ReadFixedDigits(text, 17, 2, t.second))
    return std::nullopt;
  if (text.size() == 23 && (text[19] != '.' || !ReadFixedDigits(text, 20, 3, t.millisecond))) return std::nullopt;
  const std::chrono::year_month_day date{std::chrono::year(t.year), std::chrono::month(static_cast<unsigned>(t.month)),
                                         std::chrono::day(static_cast<unsigned>(t.day))};
  if (t.year < 1 || !date.ok() || t.hour > 23 || t.minute > 59 || t.second > 59) return std::nullopt;
  return t;
}

// The keys of one object, to find one given twice. Most objects have a handful of keys, which a
// plain scan finds fastest; an object of many keys gets a hash set, so a hostile file of a million
// keys costs no more than reading it.
class CKeySet {
 public:
  bool Add(std::string_view key) {
    if (!many.empty()) return many.insert(key).second;
    if (std::find(few.begin(), few.begin() + count, key) != few.begin() + count) return false;
    if (count < few.size()) {
      few[count++] = key;
      return true;
    }
    many.insert(few.begin(), few.end());
    return many.insert(key).second;
  }

 private:
  std::array<std::string_view, 16> few;
  std::size_t count = 0;
  std::unordered_set<std::string_view> many;
};

// The texts an event ID's last entry had, by language and field ("short", "long"), and the
// "texts" object that gave them as the file writes it, with the index of its entry.
struct EventTexts {
  static constexpr TextId kUnset = std::numeric_limits<TextId>::max();
  struct Text {
    std::string_view utf8;
    TextId id = kUnset;
  };
  std::array<Text, kModuleLanguages.size() * 2> texts;
  std::string_view object;
  std::size_t entry = 0;
};
inline constexpr TextId kNoText = EventTexts::kUnset;
// How many event IDs have their recent texts remembered: a controller knows a few hundred events.
constexpr std::size_t kRecentEventIds = 4096;

// A string field of an entry, kept until the entry's object has ended.
struct EntryString {
  std::string_view text;
  std::size_t offset = 0;
};

class CModuleDataReader {
 public:
  CModuleDataReader(std::string_view text, const std::string& source, std::shared_ptr<const char[]> bytes)
      : text(text), source(source) {
    if (bytes) data.texts.Keep(std::move(bytes), text.size());
  }

  // The faults found deep in the nested reading below unwind to here as exceptions of this file's
  // own, so that every step of the reading need not test and pass on a result; none leaves it.
  ModuleDataResult<ModuleData> Read() {
    std::optional<FieldFault> fault;
    try {
      ReadDocument();
      data.texts.LetGoOfSparseBytes();
      return std::move(data);
    } catch (const FieldFault& found) {
      fault = found;
    } catch (const simdjson::simdjson_error& error) {
      // The JSON library below explains this in its own words; its position is the fallback.
      fault = FieldFault{lastOffset, "", simdjson::error_message(error.error())};
    }
    return Refusal(*fault);
  }

 private:
  // A syntax error anywhere in the text wins over the field fault found first.
  ModuleDataFailure Refusal(const FieldFault& fault) const {
    const std::string shown = OneLine(source, kShownWhole);
    if (const auto syntax = FindJsonSyntaxError(text))
      return ModuleDataFailure(shown + ":" + syntax->position + ": " + syntax->problem, source,
                               syntax->endsEarly ? ModuleDataFault::JsonEndsEarly : ModuleDataFault::NotJson,
                               syntax->position);
    const std::string position = PositionIn(text, fault.offset);
    return ModuleDataFailure(
        shown + ":" + position + ": " + (fault.path.empty() ? fault.problem : fault.path + ": " + fault.problem), source,
        fault.kind, position);
  }

  std::size_t OffsetOf(const char* at) {
    lastOffset = static_cast<std::size_t>(at - text.data());
    return lastOffset;
  }
  std::size_t OffsetOf(od::value& value) { return OffsetOf(value.raw_json_token().data()); }

  [[noreturn]] static void Fail(std::size_t offset, std::string path, std::string problem) {
    throw FieldFault{offset, std::move(path), std::move(problem)};
  }

  template <typename Value>
  static std::string KindOf(od::json_type type, Value& value) {
    switch (type) {
      case od::json_type::string:
        return "a string";
      case od::json_type::number:
        return Take(value.get_number_type()) == od::number_type::floating_point_number ? "a number with a fraction"
                                                                                        : "an integer";
      case od::json_type::boolean:
        return "a boolean";
      case od::json_type::null:
        return "null";
      case od::json_type::array:
        return "an array";
      case od::json_type::object:
        break;
    }
    return "an object";
  }

  // The value's type, or a failure naming `expected` and what was found instead.
  template <typename Path>
  void Require(od::value& value, od::json_type type, const char* expected, const Path& path) {
    const od::json_type found = Take(value.type());
    if (found != type) Fail(OffsetOf(value), path(), std::string("expected ") + expected + ", found " + KindOf(found, value));
  }

  // Calls onField(key, keyOffset, value) for every field of the object; a key that comes twice
  // is a fault, whichever object it is in.
  template <typename Path, typename OnField>
  void ForEachField(od::object object, const Path& path, OnField&& onField) {
    CKeySet keys;
    for (auto item : object) {
      od::field field = Take(std::move(item));
      const std::size_t keyOffset = OffsetOf(field.key().raw() - 1);
      const std::string_view key = KeyOf(field);
      if (!keys.Add(key)) Fail(keyOffset, Member(path(), key), "is given more than once");
      onField(key, keyOffset, field.value());
    }
  }

  // The same for an object whose keys are among `allowed`, passing the key's index in it; a key
  // that is not is the fault unknown(key).
  template <typename Path, typename Unknown, typename OnKey>
  void ForEachKnownKey(od::value& value, FieldNames allowed, const Path& path, const Unknown& unknown, OnKey&& onKey) {
    Require(value, od::json_type::object, "an object", path);
    std::uint32_t seen = 0;
    for (auto item : Take(value.get_object())) {
      od::field field = Take(std::move(item));
      const std::size_t keyOffset = OffsetOf(field.key().raw() - 1);
      const std::string_view key = KeyOf(field);
      const int index = FieldIndex(allowed, key);
      if (index < 0) Fail(keyOffset, path(), unknown(key));
      if (!MarkSeen(seen, static_cast<std::size_t>(index))) Fail(keyOffset, Member(path(), key), "is given more than once");
      onKey(index, key, field.value());
    }
  }

  template <typename Path, typename OnField>
  void ForEachKnownField(od::value& value, FieldNames allowed, const Path& path, OnField&& onField) {
    const auto unknown = [](std::string_view key) { return "unknown field " + Quoted(key); };
    ForEachKnownKey(value, allowed, path, unknown,
                    [&](int index, std::string_view, od::value& field) { onField(index, field); });
  }

  // A key without escapes is taken from the file as it stands; it ends at its closing quote, which
  // the parser has already found.
  static std::string_view KeyOf(od::field& field) {
    const char* const start = field.key().raw();
    const char* end = start;
    while (*end != '"' && *end != '\\') ++end;
    if (*end == '"') return {start, static_cast<std::size_t>(end - start)};
    return Take(field.unescaped_key());
  }

  // False when `index` was seen before.
  static bool MarkSeen(std::uint32_t& seen, std::size_t index) {
    const std::uint32_t bit = std::uint32_t{1} << index;
    if ((seen & bit) != 0) return false;
    seen |= bit;
    return true;
  }

  template <typename Path>
  std::string_view String(od::value& value, const Path& path) {
    // The token's first character tells a string; anything else is a fault worked out in full.
    const std::string_view token = value.raw_json_token();
    if (token.empty() || token.front() != '"') Require(value, od::json_type::string, "a string", path);
    // A string without escapes is its own text in the file: it is taken from there rather than
    // copied once more into the parser's buffer. The token runs from its quote to the next token.
    // Either way the value is consumed: the parser checks the structure only around values it
    // has read, not around those it skips.
    const std::string_view inside = token.substr(1, token.rfind('"') - 1);
    if (inside.find('\\') != std::string_view::npos) return Take(value.get_string());
    Take(value.get_raw_json_string());
    return inside;
  }

  // An event text, kept as the file writes it: its escapes, checked here, are undone only when the
  // text is served. While the next is read, `unescaped` holds what the escapes stand for.
  template <typename Path>
  WrittenText EventText(od::value& value, const Path& path) {
    const std::string_view token = value.raw_json_token();
    if (token.empty() || token.front() != '"') Require(value, od::json_type::string, "a string", path);
    const std::string_view inside = token.substr(1, token.rfind('"') - 1);
    if (inside.find('\\') == std::string_view::npos) {
      Take(value.get_raw_json_string());
      return {inside, false};
    }
    unescaped.clear();
    // An escape this reader does not take is the parser's to explain, or to undo after all.
    if (!AppendUnescapedJson(inside, unescaped)) return {Take(value.get_string()), false};
    Take(value.get_raw_json_string());
    return {inside, true};
  }

  template <typename Path>
  std::u16string Text(od::value& value, const Path& path) {
    return platform::FromUtf8(String(value, path));
  }

  template <typename Path>
  std::int32_t Int32(od::value& value, const Path& path) {
    Require(value, od::json_type::number, "an integer", path);
    const od::number_type type = Take(value.get_number_type());
    if (type == od::number_type::floating_point_number)
      Fail(OffsetOf(value), path(), "expected an integer, found a number with a fraction");
    constexpr auto low = std::numeric_limits<std::int32_t>::min(), high = std::numeric_limits<std::int32_t>::max();
    if (type == od::number_type::signed_integer) {
      const std::int64_t number = Take(value.get_int64());
      if (number >= low && number <= high) return static_cast<std::int32_t>(number);
    }
    std::string_view token = value.raw_json_token();
    token = token.substr(0, token.find_last_not_of(" \t\r\n") + 1);
    Fail(OffsetOf(value), path(), OneLine(token, kShownFileText) + " is out of the 32-bit range");
  }

  template <typename Path>
  std::vector<std::u16string> TextList(od::value& value, const Path& path) {
    Require(value, od::json_type::array, "an array of strings", path);
    std::vector<std::u16string> texts;
    for (auto item : Take(value.get_array())) {
      od::value element = Take(std::move(item));
      const auto elementPath = [&] { return Element(path(), texts.size()); };
      if (++rawStrings > kMostRawStrings)
        Fail(OffsetOf(element), elementPath(),
             "one name or value more than the 4,000,000 a module-data file may hold");
      texts.push_back(Text(element, elementPath));
    }
    return texts;
  }

  template <typename Path>
  std::u16string Language(od::value& value, const Path& path) {
    const std::string_view name = String(value, path);
    if (!IsModuleLanguage(name)) Fail(OffsetOf(value), path(), UnknownLanguage(name));
    return WidenAscii(name);
  }

  // The index in ModuleData::textLanguages of the module language `known`, added when it is new.
  std::uint32_t TextLanguage(std::size_t known) {
    if (textLanguageOf[known] == kNoTextLanguage) {
      textLanguageOf[known] = static_cast<std::uint32_t>(data.textLanguages.size());
      data.textLanguages.push_back(WidenAscii(kModuleLanguages[known]));
    }
    return textLanguageOf[known];
  }

  void ReadDocument() {
    od::parser parser;
    od::document document =
        Take(parser.iterate(simdjson::padded_string_view(text.data(), text.size(), text.size() + kModuleDataPadding)));
    const od::json_type type = Take(document.type());
    const std::size_t start = OffsetOf(Take(document.raw_json_token()).data());
    if (type != od::json_type::object)
      throw FieldFault{start, "", "expected an object at the top level, found " + KindOf(type, document),
                       ModuleDataFault::NotAnObject};
    ReadTopLevel(Take(document.get_object()));
    // Without a buffer the file is no module data: a viewer would show an empty list as if the
    // module had recorded nothing.
    if (!entriesGiven && !data.rawObjects.contains(std::u16string(data_objects::kDiagnostic)) &&
        !data.rawObjects.contains(std::u16string(data_objects::kDiagnosticEx)))
      throw FieldFault{start, "",
                       "no diagnostic buffer: neither \"entries\" nor a \"Diagnostic\" or \"Diagnostic_Ex\" data object",
                       ModuleDataFault::NoBuffer};
    // A location inside the text after the object is something after it.
    if (!document.current_location().error()) throw simdjson::simdjson_error(simdjson::TRAILING_CONTENT);
  }

  void ReadTopLevel(od::object root) {
    bool languagesGiven = false;
    const auto top = [] { return std::string(); };
    ForEachField(root, top, [&](std::string_view key, std::size_t keyOffset, od::value& value) {
      const auto path = [key] { return std::string(key); };
      switch (FieldIndex(kTopLevelFields, key)) {
        case kPersonality:
          return ReadPersonality(value);
        case kLanguages:
          languagesGiven = true;
          return ReadLanguages(value);
        case kFallbackLanguage:
          data.fallbackLanguage = Language(value, path);
          return;
        case kTimeDiff:
          data.timeDiff = Int32(value, path);
          return;
        case kEntries:
          entriesGiven = true;
          return ReadEntries(value);
        case kDataObjects:
          return ReadRawObjects(value);
        case kOffered:
          data.offered = TextList(value, path);
          return;
        case kAttributeNames:
          return ReadAttributeNames(value);
        case kDescription:
          String(value, path);
          return;
        default:
          Fail(keyOffset, "", "unknown field " + Quoted(key));
      }
    });
    if (!languagesGiven) data.languages = data.textLanguages;
  }

  void ReadLanguages(od::value& value) {
    const auto path = [] { return std::string("languages"); };
    Require(value, od::json_type::array, "an array of strings", path);
    for (auto item : Take(value.get_array())) {
      od::value element = Take(std::move(item));
      data.languages.push_back(Language(element, [&] { return Element(path(), data.languages.size()); }));
    }
  }

  void ReadPersonality(od::value& value) {
    const auto path = [] { return std::string("personality"); };
    ModulePersonality& p = data.personality;
    std::u16string* const targets[] = {&p.name, &p.productCode, &p.swRelease, &p.rack, &p.slot};
    ForEachKnownField(value, kPersonalityFields, path, [&](int index, od::value& field) {
      const std::string_view name = kPersonalityFields[index];
      const auto fieldPath = [&] { return Member(path(), name); };
      // Rack and slot are numbers to most hosts, texts to some.
      const bool mayBeNumber = name == "Rack" || name == "Slot";
      const od::json_type type = Take(field.type());
      if (mayBeNumber && type == od::json_type::number) {
        *targets[index] = WidenAscii(std::to_string(Int32(field, fieldPath)));
        return;
      }
      if (mayBeNumber && type != od::json_type::string)
        Fail(OffsetOf(field), fieldPath(), "expected a string or an integer, found " + KindOf(type, field));
      *targets[index] = Text(field, fieldPath);
    });
  }

  void ReadEntries(od::value& value) {
    const auto path = [] { return std::string("entries"); };
    Require(value, od::json_type::array, "an array of objects", path);
    // Room for as many entries as the rest of the file can hold, so that they are never moved.
    const auto left = static_cast<std::size_t>(text.data() + text.size() - value.raw_json_token().data());
    data.entries.reserve(std::min(static_cast<std::size_t>(kMostBufferEntries), left / kShortestEntryBytes));
    for (auto item : Take(value.get_array())) {
      od::value element = Take(std::move(item));
      if (data.entries.size() == static_cast<std::size_t>(kMostBufferEntries))
        Fail(OffsetOf(element), Element(path(), data.entries.size()),
             "one entry more than the 99,999 a controller's diagnostic buffer holds");
      ReadEntry(element, data.entries.size());
    }
  }

  void ReadEntry(od::value& value, std::size_t index) {
    const auto path = [index] { return Element("entries", index); };
    const std::size_t start = OffsetOf(value);
    EntryString strings[3];
    bool given[3] = {};
    ModuleEntry entry;
    ForEachKnownField(value, kEntryFields, path, [&](int field, od::value& fieldValue) {
      const auto fieldPath = [&] { return Member(path(), kEntryFields[field]); };
      if (field == kTexts)
        return ReadEntryTexts(fieldValue, fieldPath, entry, index,
                              given[kEventId] ? RecentTexts(strings[kEventId].text) : nullptr);
      const std::size_t offset = OffsetOf(fieldValue);
      strings[field] = EntryString{String(fieldValue, fieldPath), offset};
      given[field] = true;
    });
    for (const int required : {kTimestamp, kEventId, kHex}) {
      if (!given[required]) Fail(start, path(), "the field " + Quoted(kEntryFields[required]) + " is missing");
    }
    const auto at = [&](int field) { return Member(path(), kEntryFields[field]); };
    const EntryString& timestamp = strings[kTimestamp];
    const auto parsed = ParseTimestamp(timestamp.text);
    if (!parsed)
      Fail(timestamp.offset, at(kTimestamp),
           Quoted(timestamp.text) + " is not a valid timestamp (expected YYYY-MM-DDThh:mm:ss.mmm)");
    entry.timestamp = *parsed;
    const EntryString& eventId = strings[kEventId];
    if (eventId.text.empty() || !IsHexDigits(eventId.text))
      Fail(eventId.offset, at(kEventId), Quoted(eventId.text) + " is not a hexadecimal event ID");
    entry.eventId = WidenAscii(eventId.text);
    const EntryString& hex = strings[kHex];
    if (!IsHexDigits(hex.text))
      Fail(hex.offset, at(kHex), Quoted(hex.text) + " is not a text of hexadecimal digits");
    if (hex.text.size() != kShortRecordDigits && hex.text.size() != kLongRecordDigits)
      Fail(hex.offset, at(kHex),
           Quoted(hex.text) + " has " + std::to_string(hex.text.size()) +
               " digits; a record has 24 (a 4-digit event ID) or 28 (an 8-digit one)");
    entry.hex = WidenAscii(hex.text);
    data.entries.push_back(std::move(entry));
  }

  template <typename Path>
  void ReadEntryTexts(od::value& value, const Path& path, ModuleEntry& entry, std::size_t index, EventTexts* recent) {
    // Texts written byte for byte as those of the event ID's last entry are those texts: they were
    // checked there, and the same bytes from the start of a value make the same value, ending at
    // the same place. The object is passed over unread.
    const char* const start = value.raw_json_token().data();
    if (recent && IsWrittenAt(recent->object, start)) {
      Take(Take(value.get_object()).raw_json());
      entry.texts = data.entries[recent->entry].texts;
      return;
    }
    // Every language at most once: one allocation for them all.
    entry.texts.reserve(kModuleLanguages.size());
    pendingCount = 0;
    ForEachKnownKey(value, kModuleLanguages, path, UnknownLanguage,
                    [&](int known, std::string_view language, od::value& texts) {
                      const auto languagePath = [&] { return Member(path(), language); };
                      EntryTexts read;
                      read.language = TextLanguage(static_cast<std::size_t>(known));
                      ForEachKnownField(texts, kTextFields, languagePath, [&](int field, od::value& text) {
                        const WrittenText utf8 =
                            EventText(text, [&] { return Member(languagePath(), kTextFields[field]); });
                        const std::size_t slot = static_cast<std::size_t>(known) * std::size(kTextFields) +
                                                 static_cast<std::size_t>(field);
                        TextId& id = field == 0 ? read.shortText : read.longText;
                        if (!TakeRecent(utf8, recent, slot, id)) AddPending(utf8, entry.texts.size(), field, slot);
                      });
                      entry.texts.push_back(read);
                    });
    InternPending(entry, recent);
    if (!recent) return;
    // Reading the object has moved the parser to the token after it.
    const auto end = value.current_location();
    if (end.error()) return;
    recent->object = {start, static_cast<std::size_t>(end.value_unsafe() - start)};
    recent->entry = index;
  }

  // An event comes with the same texts nearly always, and comparing one text with its event's last
  // is cheaper than hashing it.
  static bool TakeRecent(const WrittenText& text, const EventTexts* recent, std::size_t slot, TextId& id) {
    if (!recent || recent->texts[slot].id == kNoText || recent->texts[slot].utf8 != text.written) return false;
    id = recent->texts[slot].id;
    return true;
  }

  void AddPending(const WrittenText& text, std::size_t language, int field, std::size_t slot) {
    std::string& meant = pendingMeant[pendingCount];
    if (text.escaped) meant.swap(unescaped);
    pendingTexts[pendingCount++] =
        PendingText{textIds.Prepare(text, text.escaped ? std::string_view(meant) : text.written), language, field, slot};
  }

  void InternPending(ModuleEntry& entry, EventTexts* recent) {
    for (std::size_t i = 0; i < pendingCount; ++i) {
      const PendingText& pending = pendingTexts[i];
      const TextId id = textIds.Intern(pending.text);
      EntryTexts& texts = entry.texts[pending.language];
      (pending.field == 0 ? texts.shortText : texts.longText) = id;
      if (recent) recent->texts[pending.slot] = {pending.text.text.written, id};
    }
  }

  // Whether the text holds `written` from `at` on.
  bool IsWrittenAt(std::string_view written, const char* at) const {
    const auto left = static_cast<std::size_t>(text.data() + text.size() - at);
    return !written.empty() && written.size() <= left && std::memcmp(at, written.data(), written.size()) == 0;
  }

  // The recent texts of an event ID; none once so many event IDs have come that remembering more
  // would cost more memory than the texts it saves from hashing.
  EventTexts* RecentTexts(std::string_view eventId) {
    if (const auto it = recentTexts.find(eventId); it != recentTexts.end()) return &it->second;
    if (recentTexts.size() >= kRecentEventIds) return nullptr;
    return &recentTexts[eventId];
  }

  // Raw objects are few and small: their paths are built as they are read.
  RawReply ReadRawReply(od::value& value, FieldNames allowed, const std::string& path, RawDataObject* object) {
    const auto replyPath = [&] { return path; };
    RawReply reply;
    ForEachKnownField(value, allowed, replyPath, [&](int field, od::value& fieldValue) {
      const auto fieldPath = [&] { return Member(path, allowed[field]); };
      switch (field) {
        case kNames:
          reply.names = TextList(fieldValue, fieldPath);
          return;
        case kValues:
          reply.values = TextList(fieldValue, fieldPath);
          return;
        case kError:
          reply.error = Int32(fieldValue, fieldPath);
          return;
        default:
          ReadByLanguage(fieldValue, fieldPath(), *object);
      }
    });
    return reply;
  }

  void ReadByLanguage(od::value& value, const std::string& path, RawDataObject& object) {
    const auto languagesPath = [&] { return path; };
    Require(value, od::json_type::object, "an object", languagesPath);
    ForEachField(Take(value.get_object()), languagesPath, [&](std::string_view language, std::size_t, od::value& reply) {
      object.byLanguage[platform::FromUtf8(language)] =
          ReadRawReply(reply, kRawReplyFields, Member(path, language), nullptr);
    });
  }

  void ReadRawObjects(od::value& value) {
    const auto path = [] { return std::string("dataObjects"); };
    Require(value, od::json_type::object, "an object", path);
    ForEachField(Take(value.get_object()), path, [&](std::string_view name, std::size_t, od::value& objectValue) {
      RawDataObject object;
      object.reply = ReadRawReply(objectValue, kRawObjectFields, Member(path(), name), &object);
      data.rawObjects[platform::FromUtf8(name)] = std::move(object);
    });
  }

  void ReadAttributeNames(od::value& value) {
    const auto path = [] { return std::string("attributeNames"); };
    Require(value, od::json_type::object, "an object", path);
    ForEachField(Take(value.get_object()), path, [&](std::string_view name, std::size_t, od::value& names) {
      data.attributeNames[platform::FromUtf8(name)] = TextList(names, [&] { return Member(path(), name); });
    });
  }

  static std::array<std::uint32_t, kModuleLanguages.size()> MakeNoTextLanguages() {
    std::array<std::uint32_t, kModuleLanguages.size()> none;
    none.fill(kNoTextLanguage);
    return none;
  }

  std::string_view text;
  const std::string& source;
  ModuleData data;
  // Each distinct text once. A buffer whose texts all differ has over a million of them.
  CModuleTextTable textIds{data.texts};
  // What the escapes of the last event text read stand for.
  std::string unescaped;
  // The texts of the entry being read that are not its event's last ones: interned once all its
  // texts are read. Each language's two texts at most, and what the escapes of each stand for.
  struct PendingText {
    CModuleTextTable::Pending text;
    std::size_t language = 0;  // in the entry's texts
    int field = 0;
    std::size_t slot = 0;  // in EventTexts::texts
  };
  std::array<PendingText, kModuleLanguages.size() * std::size(kTextFields)> pendingTexts;
  std::array<std::string, kModuleLanguages.size() * std::size(kTextFields)> pendingMeant;
  std::size_t pendingCount = 0;
  // By event ID, the texts its last entry had; the views stay valid while the text is read.
  std::unordered_map<std::string_view, EventTexts> recentTexts;
  static constexpr std::uint32_t kNoTextLanguage = std::numeric_limits<std::uint32_t>::max();
  std::array<std::uint32_t, kModuleLanguages.size()> textLanguageOf = MakeNoTextLanguages();
  std::size_t lastOffset = 0;
  std::size_t rawStrings = 0;
  bool entriesGiven = false;
};

}  // namespace

ModuleDataResult<ModuleData> ReadModuleData(std::string_view paddedText, const std::string& source,
                                            std::shared_ptr<const char[]> bytes) {
  try {
    return CModuleDataReader(paddedText, source, std::move(bytes)).Read();
  } catch (const std::bad_alloc&) {
    return ModuleDataOutOfMemory(source);
  }
}

}  // namespace orvo::host
