#include "host/module_data_file.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <span>
#include <system_error>
#include <unordered_map>
#include <utility>

#include "platform/text/utf.h"

namespace orvo::host {
namespace {

// Object keys keep the order of the file, so languages found in texts keep their order too.
using Json = nlohmann::ordered_json;
using ParseEvent = Json::parse_event_t;
using FieldNames = std::span<const std::string_view>;

constexpr std::string_view kTopLevelFields[] = {"personality", "languages",  "fallbackLanguage",
                                                "timeDiff",    "entries",    "dataObjects",
                                                "offered",     "attributeNames", "description"};
constexpr std::string_view kPersonalityFields[] = {"Name", "ProductCode", "SWRelease", "Rack", "Slot"};
constexpr std::string_view kEntryFields[] = {"timestamp", "eventId", "hex", "texts"};
constexpr std::string_view kTextFields[] = {"short", "long"};
constexpr std::string_view kRawObjectFields[] = {"names", "values", "error", "byLanguage"};
constexpr std::string_view kRawReplyFields[] = {"names", "values", "error"};

std::string KindOf(const Json& value) {
  if (value.is_string()) return "a string";
  if (value.is_number_integer()) return "an integer";
  if (value.is_number()) return "a number with a fraction";
  if (value.is_boolean()) return "a boolean";
  if (value.is_null()) return "null";
  if (value.is_array()) return "an array";
  return "an object";
}

// How many characters of a text from the file a message shows. The parser's words about a
// syntax error get more, as they come on top of the token they quote.
constexpr std::size_t kShownFileText = 80;
constexpr std::size_t kShownSyntaxProblem = 240;
// A file's name is shown whole: it is what the user looks for.
constexpr std::size_t kShownWhole = std::string_view::npos;

bool IsControlOrLineBreak(char16_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029; }

bool IsSecondOfPair(std::u16string_view text, std::size_t i) {
  return i > 0 && (text[i] & 0xFC00) == 0xDC00 && (text[i - 1] & 0xFC00) == 0xD800;
}

// Text from the file made fit for a one-line message: bad UTF-8 is repaired, a character that
// would break the line or drive the terminal is named the way the parser names one ("<U+000A>"),
// and a text of more than `limit` characters loses its middle to "...": its start tells which
// text it is, its end is where a parser stops.
std::string OneLine(std::string_view text, std::size_t limit) {
  const bool plain = std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c < 0x7F; });
  if (plain && text.size() <= limit) return std::string(text);
  const std::u16string wide = platform::FromUtf8(text);
  std::size_t characters = 0;
  for (std::size_t i = 0; i < wide.size(); ++i) characters += IsSecondOfPair(wide, i) ? 0 : 1;
  const bool cut = characters > limit;
  std::size_t headEnd = wide.size(), tailStart = wide.size();
  if (cut) {
    const std::size_t tail = limit / 3, head = limit - tail;
    for (std::size_t i = 0, character = 0; i < wide.size(); ++i) {
      if (IsSecondOfPair(wide, i)) continue;
      if (character == head) headEnd = i;
      if (character == characters - tail) tailStart = i;
      ++character;
    }
  }
  std::u16string shown;
  auto append = [&](std::size_t from, std::size_t to) {
    constexpr char16_t kDigits[] = u"0123456789ABCDEF";
    for (std::size_t i = from; i < to; ++i) {
      const char16_t c = wide[i];
      if (!IsControlOrLineBreak(c)) {
        shown += c;
        continue;
      }
      shown += u"<U+";
      for (int shift = 12; shift >= 0; shift -= 4) shown += kDigits[(c >> shift) & 0xF];
      shown += u'>';
    }
  };
  append(0, headEnd);
  if (cut) {
    shown += u"...";
    append(tailStart, wide.size());
  }
  return platform::ToUtf8(shown);
}

std::string Quoted(std::string_view text) { return "\"" + OneLine(text, kShownFileText) + "\""; }

// Keys of the file's own choosing (languages, data objects) become part of a path.
std::string Member(const std::string& path, std::string_view key) {
  const std::string shown = OneLine(key, kShownFileText);
  return path.empty() ? shown : path + "." + shown;
}

std::string Element(const std::string& path, std::size_t index) {
  return path + "[" + std::to_string(index) + "]";
}

bool IsHexDigits(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
  });
}

// Reads fixed-width decimal digits; false when any of them is not a digit.
bool ReadDigits(std::string_view text, std::size_t at, std::size_t width, int& value) {
  value = 0;
  for (std::size_t i = at; i < at + width; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    value = value * 10 + (text[i] - '0');
  }
  return true;
}

// "YYYY-MM-DDThh:mm:ss" with an optional ".mmm", naming a day that exists.
std::optional<EntryTimestamp> ParseTimestamp(std::string_view text) {
  if (text.size() != 19 && text.size() != 23) return std::nullopt;
  if (text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' || text[16] != ':') return std::nullopt;
  EntryTimestamp t;
  if (!ReadDigits(text, 0, 4, t.year) || !ReadDigits(text, 5, 2, t.month) || !ReadDigits(text, 8, 2, t.day) ||
      !ReadDigits(text, 11, 2, t.hour) || !ReadDigits(text, 14, 2, t.minute) || !ReadDigits(text, 17, 2, t.second))
    return std::nullopt;
  if (text.size() == 23 && (text[19] != '.' || !ReadDigits(text, 20, 3, t.millisecond))) return std::nullopt;
  const std::chrono::year_month_day date{std::chrono::year(t.year), std::chrono::month(static_cast<unsigned>(t.month)),
                                         std::chrono::day(static_cast<unsigned>(t.day))};
  if (!date.ok() || t.hour > 23 || t.minute > 59 || t.second > 59) return std::nullopt;
  return t;
}

// nlohmann counts the bytes it has read, the offending one included; people count lines and
// characters.
std::pair<std::size_t, std::size_t> LineAndColumn(std::string_view text, std::size_t bytesRead) {
  const std::size_t offset = std::min(bytesRead == 0 ? 0 : bytesRead - 1, text.size());
  std::size_t line = 1, column = 1;
  for (std::size_t i = 0; i < offset; ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
      ++column;
    }
  }
  return {line, column};
}

// The parser's own words without its prefix and position, safe to print on one line.
std::string SyntaxProblem(const std::string& what) {
  const std::size_t bracket = what.find(']');
  const std::size_t colon = what.find(": ", bracket == std::string::npos ? 0 : bracket);
  const std::string_view problem = std::string_view(what).substr(colon == std::string::npos ? 0 : colon + 2);
  return OneLine(problem, kShownSyntaxProblem);
}

class CModuleDataReader {
 public:
  explicit CModuleDataReader(std::string source)
      : source(std::move(source)), shownSource(OneLine(this->source, kShownWhole)) {}

  ModuleData Read(std::string_view text) {
    Json root;
    try {
      root = Json::parse(text, [this](int depth, ParseEvent event, Json& parsed) {
        return OnParseEvent(depth, event, parsed);
      });
    } catch (const Json::parse_error& error) {
      const auto [line, column] = LineAndColumn(text, error.byte);
      throw CModuleDataError(source, shownSource + ":" + std::to_string(line) + ":" + std::to_string(column) + ": " +
                                         SyntaxProblem(error.what()));
    }
    ReadTopLevel(root);
    return std::move(data);
  }

 private:
  // Entries are taken over one by one as the parser finishes them and then dropped from the
  // document, so a file of 100,000 entries never exists twice in memory.
  bool OnParseEvent(int depth, ParseEvent event, Json& parsed) {
    if (depth == 1 && event == ParseEvent::key) {
      topLevelKey = parsed.get<std::string>();
      if (topLevelKey == "entries") {
        if (entriesGiven) Fail("entries", "is given more than once");
        entriesGiven = true;
      }
      return true;
    }
    if (depth == 1 && event == ParseEvent::array_start && topLevelKey == "entries") {
      readingEntries = true;
      return true;
    }
    if (!readingEntries) return true;
    if (depth == 1 && event == ParseEvent::array_end) {
      readingEntries = false;
      return true;
    }
    if (depth != 2) return true;
    const std::string path = Element("entries", entryCount);
    if (event == ParseEvent::object_end) {
      ReadEntry(parsed, path);
      ++entryCount;
      return false;
    }
    if (event == ParseEvent::value || event == ParseEvent::array_end)
      Fail(path, "expected an object, found " + KindOf(parsed));
    return true;
  }

  [[noreturn]] void Fail(const std::string& path, const std::string& problem) const {
    throw CModuleDataError(source, shownSource + ": " + (path.empty() ? problem : path + ": " + problem));
  }

  void RequireObject(const Json& value, const std::string& path) const {
    if (!value.is_object()) Fail(path, "expected an object, found " + KindOf(value));
  }

  void CheckFields(const Json& object, const std::string& path, FieldNames allowed) const {
    RequireObject(object, path);
    for (const auto& item : object.items()) {
      if (std::find(allowed.begin(), allowed.end(), item.key()) == allowed.end())
        Fail(path, "unknown field " + Quoted(item.key()));
    }
  }

  const std::string& String(const Json& value, const std::string& path) const {
    if (!value.is_string()) Fail(path, "expected a string, found " + KindOf(value));
    return value.get_ref<const std::string&>();
  }

  std::u16string Text(const Json& value, const std::string& path) const {
    return platform::FromUtf8(String(value, path));
  }

  std::int32_t Int32(const Json& value, const std::string& path) const {
    if (!value.is_number_integer()) Fail(path, "expected an integer, found " + KindOf(value));
    constexpr auto low = std::numeric_limits<std::int32_t>::min(), high = std::numeric_limits<std::int32_t>::max();
    const bool inRange = value.is_number_unsigned() ? value.get<std::uint64_t>() <= std::uint64_t{high}
                                                    : value.get<std::int64_t>() >= low && value.get<std::int64_t>() <= high;
    if (!inRange) Fail(path, value.dump() + " is out of the 32-bit range");
    return static_cast<std::int32_t>(value.get<std::int64_t>());
  }

  std::vector<std::u16string> TextList(const Json& value, const std::string& path) const {
    if (!value.is_array()) Fail(path, "expected an array of strings, found " + KindOf(value));
    std::vector<std::u16string> texts;
    texts.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) texts.push_back(Text(value[i], Element(path, i)));
    return texts;
  }

  TextId Intern(const std::string& text) {
    if (text.empty()) return kEmptyText;
    const auto [it, added] = textIds.try_emplace(text, static_cast<TextId>(data.texts.size()));
    if (added) data.texts.push_back(platform::FromUtf8(text));
    return it->second;
  }

  std::uint32_t TextLanguage(const std::string& name) {
    const auto [it, added] = languageIds.try_emplace(name, static_cast<std::uint32_t>(data.textLanguages.size()));
    if (added) data.textLanguages.push_back(platform::FromUtf8(name));
    return it->second;
  }

  void ReadTopLevel(const Json& root) {
    if (!root.is_object()) Fail("", "expected an object at the top level, found " + KindOf(root));
    CheckFields(root, "", kTopLevelFields);
    bool languagesGiven = false;
    for (const auto& item : root.items()) {
      const std::string& key = item.key();
      const Json& value = item.value();
      if (key == "personality") {
        ReadPersonality(value);
      } else if (key == "languages") {
        data.languages = TextList(value, key);
        languagesGiven = true;
      } else if (key == "fallbackLanguage") {
        data.fallbackLanguage = Text(value, key);
      } else if (key == "timeDiff") {
        data.timeDiff = Int32(value, key);
      } else if (key == "entries") {
        // The elements were taken over while parsing; what is left must be the emptied array.
        if (!value.is_array()) Fail(key, "expected an array of objects, found " + KindOf(value));
      } else if (key == "dataObjects") {
        ReadRawObjects(value);
      } else if (key == "offered") {
        data.offered = TextList(value, key);
      } else if (key == "attributeNames") {
        ReadAttributeNames(value);
      } else if (key == "description") {
        String(value, key);
      }
    }
    if (!languagesGiven) data.languages = data.textLanguages;
  }

  void ReadPersonality(const Json& value) {
    const std::string path = "personality";
    CheckFields(value, path, kPersonalityFields);
    auto field = [&](const char* name, std::u16string& target, bool mayBeNumber) {
      if (!value.contains(name)) return;
      const Json& v = value.at(name);
      if (mayBeNumber && v.is_number_integer()) {
        target = platform::FromUtf8(std::to_string(Int32(v, Member(path, name))));
        return;
      }
      if (mayBeNumber && !v.is_string())
        Fail(Member(path, name), "expected a string or an integer, found " + KindOf(v));
      target = Text(v, Member(path, name));
    };
    field("Name", data.personality.name, false);
    field("ProductCode", data.personality.productCode, false);
    field("SWRelease", data.personality.swRelease, false);
    field("Rack", data.personality.rack, true);
    field("Slot", data.personality.slot, true);
  }

  void ReadEntry(const Json& value, const std::string& path) {
    CheckFields(value, path, kEntryFields);
    ModuleEntry entry;
    for (const char* required : {"timestamp", "eventId", "hex"}) {
      if (!value.contains(required)) Fail(path, "the field " + Quoted(required) + " is missing");
    }
    const std::string& timestamp = String(value.at("timestamp"), Member(path, "timestamp"));
    const auto parsed = ParseTimestamp(timestamp);
    if (!parsed)
      Fail(Member(path, "timestamp"),
           Quoted(timestamp) + " is not a valid timestamp (expected YYYY-MM-DDThh:mm:ss.mmm)");
    entry.timestamp = *parsed;
    const std::string& eventId = String(value.at("eventId"), Member(path, "eventId"));
    if (eventId.empty() || !IsHexDigits(eventId))
      Fail(Member(path, "eventId"), Quoted(eventId) + " is not a hexadecimal event ID");
    entry.eventId = platform::FromUtf8(eventId);
    const std::string& hex = String(value.at("hex"), Member(path, "hex"));
    if (!IsHexDigits(hex)) Fail(Member(path, "hex"), Quoted(hex) + " is not a text of hexadecimal digits");
    entry.hex = platform::FromUtf8(hex);
    if (value.contains("texts")) ReadEntryTexts(value.at("texts"), Member(path, "texts"), entry);
    data.entries.push_back(std::move(entry));
  }

  void ReadEntryTexts(const Json& value, const std::string& path, ModuleEntry& entry) {
    RequireObject(value, path);
    for (const auto& item : value.items()) {
      const std::string languagePath = Member(path, item.key());
      CheckFields(item.value(), languagePath, kTextFields);
      EntryTexts texts;
      texts.language = TextLanguage(item.key());
      if (item.value().contains("short"))
        texts.shortText = Intern(String(item.value().at("short"), Member(languagePath, "short")));
      if (item.value().contains("long"))
        texts.longText = Intern(String(item.value().at("long"), Member(languagePath, "long")));
      entry.texts.push_back(texts);
    }
  }

  RawReply ReadRawReply(const Json& value, const std::string& path) const {
    RawReply reply;
    if (value.contains("names")) reply.names = TextList(value.at("names"), Member(path, "names"));
    if (value.contains("values")) reply.values = TextList(value.at("values"), Member(path, "values"));
    if (value.contains("error")) reply.error = Int32(value.at("error"), Member(path, "error"));
    return reply;
  }

  void ReadRawObjects(const Json& value) {
    const std::string path = "dataObjects";
    RequireObject(value, path);
    for (const auto& item : value.items()) {
      const std::string objectPath = Member(path, item.key());
      CheckFields(item.value(), objectPath, kRawObjectFields);
      RawDataObject object;
      object.reply = ReadRawReply(item.value(), objectPath);
      if (item.value().contains("byLanguage")) {
        const std::string languagesPath = Member(objectPath, "byLanguage");
        const Json& languages = item.value().at("byLanguage");
        RequireObject(languages, languagesPath);
        for (const auto& language : languages.items()) {
          const std::string languagePath = Member(languagesPath, language.key());
          CheckFields(language.value(), languagePath, kRawReplyFields);
          object.byLanguage[platform::FromUtf8(language.key())] = ReadRawReply(language.value(), languagePath);
        }
      }
      data.rawObjects[platform::FromUtf8(item.key())] = std::move(object);
    }
  }

  void ReadAttributeNames(const Json& value) {
    const std::string path = "attributeNames";
    RequireObject(value, path);
    for (const auto& item : value.items())
      data.attributeNames[platform::FromUtf8(item.key())] = TextList(item.value(), Member(path, item.key()));
  }

  std::string source;
  std::string shownSource;
  ModuleData data;
  std::unordered_map<std::string, TextId> textIds;
  std::unordered_map<std::string, std::uint32_t> languageIds;
  std::string topLevelKey;
  bool entriesGiven = false;
  bool readingEntries = false;
  std::size_t entryCount = 0;
};

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

ModuleData ParseModuleData(std::string_view json, const std::string& source) {
  return CModuleDataReader(source).Read(json);
}

ModuleData LoadModuleDataFile(const std::filesystem::path& file) {
  const std::string name = file.string();
  auto cannotRead = [&](int error) {
    return CModuleDataError(name,
                            OneLine(name, kShownWhole) + ": cannot be read: " + std::generic_category().message(error));
  };
  errno = 0;
  std::unique_ptr<std::FILE, FileCloser> stream(std::fopen(file.c_str(), "rb"));
  if (!stream) throw cannotRead(errno);
  std::string text;
  // Knowing the size spares the text from growing (and being copied) step by step.
  std::error_code sizeUnknown;
  if (const auto size = std::filesystem::file_size(file, sizeUnknown); !sizeUnknown) text.reserve(size);
  char buffer[1 << 16];
  std::size_t read = 0;
  while ((read = std::fread(buffer, 1, sizeof buffer, stream.get())) > 0) text.append(buffer, read);
  if (std::ferror(stream.get())) throw cannotRead(errno ? errno : EIO);
  return ParseModuleData(text, name);
}

}  // namespace orvo::host
