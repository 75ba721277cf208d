#include "host/events/saved_event_log.h"

#include <algorithm>
#include <optional>
#include <variant>

#include "host/data_object_replies.h"
#include "host/events/event_moment.h"
#include "interfaces/data_objects.h"
#include "interfaces/event_log_labels.h"
#include "interfaces/hex_notation.h"
#include "platform/text/utf.h"

namespace orvo::events {
namespace {

constexpr std::u16string_view kLineEnd = u"\r\n";
constexpr std::u16string_view kTimeDateGap = u"  ";
constexpr std::u16string_view kFieldGap = u"  ";
constexpr std::size_t kHeaderLines = 9;
constexpr std::size_t kShortIdDigits = 4;
constexpr std::size_t kLongIdDigits = 8;
constexpr std::size_t kLongRecordDigits = 28;
constexpr char16_t kExtendedFieldEnd = u'@';
constexpr char16_t kFieldEndStandIn = u'\uFF20';
// A block's head, one line of details (empty or not), the state line, the time and date, and
// two empty lines.
constexpr std::size_t kShortestBlock = 6;

// A text cut into lines at "\r\n", each with where it starts.
struct Line {
  std::u16string_view text;
  std::size_t begin = 0;
};

std::vector<Line> SplitLines(std::u16string_view text) {
  std::vector<Line> lines;
  std::size_t begin = 0;
  while (true) {
    const std::size_t end = text.find(kLineEnd, begin);
    lines.push_back({text.substr(begin, end == std::u16string_view::npos ? text.size() - begin : end - begin), begin});
    if (end == std::u16string_view::npos) return lines;
    begin = end + kLineEnd.size();
  }
}

bool StartsWith(std::u16string_view text, std::u16string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

// Where a text stops being a log in one label set: the line's index and what was expected.
struct LineFailure {
  std::size_t index = 0;
  std::string what;
};
LineFailure AtLine(std::size_t index, const std::string& what) { return {index, what}; }

// A log read in one label set, or where it stops fitting.
using ReadOutcome = std::variant<SavedEventLog, LineFailure>;

std::u16string StateLine(const LanguageLogLabels& labels, const EventState& state) {
  std::u16string line;
  if (state.externalError) line += labels.state.externalError;
  if (state.internalError) line += (line.empty() ? u"" : u", ") + labels.state.internalError;
  line += (line.empty() ? u"" : u", ") + (state.incoming ? labels.state.incoming : labels.state.outgoing);
  return line;
}

std::optional<EventState> ReadStateLine(const LanguageLogLabels& labels, std::u16string_view line) {
  // Every combination of the three flags a state line names.
  constexpr int kStateCombinations = 8;
  for (int bits = 0; bits < kStateCombinations; ++bits) {
    const EventState state{(bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0};
    if (StateLine(labels, state) == line) return state;
  }
  return std::nullopt;
}

// The value after `label` and "16# " on a Hex detail line, or nullopt when the line is not one.
std::optional<std::u16string_view> HexValue(std::u16string_view line, const std::u16string& label) {
  const std::u16string prefix = label + std::u16string(kHexNotationPrefix);
  if (!StartsWith(line, prefix)) return std::nullopt;
  return line.substr(prefix.size());
}

// Splits "a  b  c" into exactly `parts` values separated by two spaces.
std::optional<std::vector<std::u16string_view>> Fields(std::u16string_view text, std::size_t parts) {
  std::vector<std::u16string_view> fields;
  for (std::size_t i = 0; i + 1 < parts; ++i) {
    const std::size_t gap = text.find(kFieldGap);
    if (gap == std::u16string_view::npos) return std::nullopt;
    fields.push_back(text.substr(0, gap));
    text.remove_prefix(gap + kFieldGap.size());
  }
  fields.push_back(text);
  return fields;
}

// The record the five Hex detail lines show, in the order of its positions; nullopt when the
// lines are not the Hex details or show a record cut anywhere but at its end.
std::optional<std::u16string> HexRecord(const LanguageLogLabels& labels, const std::vector<Line>& lines) {
  if (lines.size() != 5) return std::nullopt;
  const auto id = HexValue(lines[0].text, labels.hexEventId);
  const auto ob = HexValue(lines[1].text, labels.hexOb);
  const auto priority = HexValue(lines[2].text, labels.hexPrioClass);
  const auto datId = HexValue(lines[3].text, labels.hexDatId);
  const auto info = HexValue(lines[4].text, labels.hexAdditionalInfo);
  if (!id || !ob || !priority || !datId || !info) return std::nullopt;
  const auto datIds = Fields(*datId, 2);
  const auto infos = Fields(*info, 3);
  if (!datIds || !infos) return std::nullopt;
  // Positions 0-3, 4-5, 6-7, 8-9, 10-11, 12-15, 16-19, 20-23; DatID shows 10-11 first.
  const std::u16string_view pieces[] = {*id, *priority, *ob, (*datIds)[1], (*datIds)[0], (*infos)[0], (*infos)[1],
                                        (*infos)[2]};
  constexpr std::size_t kWidths[] = {4, 2, 2, 2, 2, 4, 4, 4};
  std::u16string record;
  bool cut = false;
  for (std::size_t i = 0; i < std::size(pieces); ++i) {
    if (pieces[i].size() > kWidths[i] || (cut && !pieces[i].empty())) return std::nullopt;
    record += pieces[i];
    cut = cut || pieces[i].size() < kWidths[i];
  }
  return record;
}

// The state the log's state line gives for a record: its first two digits read as a number, as
// the control reads them whatever the record's length.
EventState RecordedState(std::u16string_view record) {
  std::u16string stateDigits(record.substr(0, 2));
  if (stateDigits.size() < 2) stateDigits.insert(0, 2 - stateDigits.size(), u'0');
  return *ReadEventState(stateDigits + std::u16string(kShortestRecordWithState, u'0'));
}

std::u16string Joined(const std::vector<Line>& lines) {
  std::u16string text;
  for (std::size_t i = 0; i < lines.size(); ++i) text += (i ? std::u16string(kLineEnd) : u"") + std::u16string(lines[i].text);
  return text;
}

// The log read with one label set; a failure names the line where it stops fitting.
ReadOutcome ReadWithLabels(std::u16string_view text, const LanguageLogLabels& labels) {
  const std::vector<Line> lines = SplitLines(text);
  SavedEventLog log;
  log.labels = labels;
  const std::u16string titlePrefix = labels.title + u" ";
  if (!StartsWith(lines[0].text, titlePrefix)) return AtLine(0, "not the title of a saved event log");
  log.personality.name = lines[0].text.substr(titlePrefix.size());
  if (lines.size() < kHeaderLines + 1) return AtLine(lines.size() - 1, "the log's header ends early");
  if (!lines[1].text.empty()) return AtLine(1, "expected an empty line");
  if (lines[2].text != labels.firstHead + labels.secondHead + labels.thirdHead) return AtLine(2, "expected the column heads");
  const std::u16string firmware = u"\t\t" + labels.firmwareWord;
  const std::size_t firmwareAt = lines[3].text.find(firmware);
  if (firmwareAt == std::u16string_view::npos) return AtLine(3, "expected the order number and the firmware");
  log.personality.productCode = lines[3].text.substr(0, firmwareAt);
  log.personality.swRelease = lines[3].text.substr(firmwareAt + firmware.size());
  if (!lines[4].text.empty()) return AtLine(4, "expected an empty line");
  if (!StartsWith(lines[5].text, labels.rackLabel)) return AtLine(5, "expected the rack");
  log.personality.rack = lines[5].text.substr(labels.rackLabel.size());
  if (!StartsWith(lines[6].text, labels.slotLabel)) return AtLine(6, "expected the slot");
  log.personality.slot = lines[6].text.substr(labels.slotLabel.size());
  if (!lines[7].text.empty() || !lines[8].text.empty()) return AtLine(7, "expected two empty lines");
  log.headerEnd = lines[kHeaderLines].begin;

  // Every block: its head line, the details, the state line, the time and date, two empty lines.
  const std::u16string idPart = u": " + WithoutColons(labels.idLabel) + u" " + std::u16string(kHexNotationPrefix);
  const std::size_t last = lines.size() - 1;  // the empty rest after the final line end
  if (!lines[last].text.empty()) return AtLine(last, "the log does not end with a line end");
  auto headOf = [&](std::size_t index, int number) -> std::optional<std::pair<std::u16string, std::u16string>> {
    const std::u16string prefix = labels.entryWord + u" " + platform::FromUtf8(std::to_string(number)) + u" " +
                                  labels.positionWord + u" ";
    const std::u16string_view line = lines[index].text;
    const std::size_t idAt = line.find(idPart);
    if (!StartsWith(line, prefix) || idAt == std::u16string_view::npos || idAt < prefix.size()) return std::nullopt;
    return std::pair{std::u16string(line.substr(prefix.size(), idAt - prefix.size())),
                     std::u16string(line.substr(idAt + idPart.size()))};
  };
  // Where a block ends: two empty lines and what reads as the head of some entry.
  auto startsBlock = [&](std::size_t index) {
    return lines[index - 1].text.empty() && lines[index - 2].text.empty() &&
           StartsWith(lines[index].text, labels.entryWord + u" ") && lines[index].text.find(idPart) != std::u16string_view::npos;
  };
  std::size_t index = kHeaderLines;
  for (int number = 1; index < last; ++number) {
    const auto head = headOf(index, number);
    if (!head) return AtLine(index, "expected the head of entry " + std::to_string(number));
    if (number == 1) log.count = head->first;
    if (head->first != log.count) return AtLine(index, "the entry names another count than the first");
    SavedEventEntry entry;
    entry.number = number;
    entry.eventId = head->second;
    entry.begin = lines[index].begin;
    std::size_t next = index + 1;
    while (next < last && !(next >= index + kShortestBlock && startsBlock(next))) ++next;
    // The block holds lines index .. next-1; its last three are the time line and two empty ones.
    if (next - index < kShortestBlock) return AtLine(next, "entry " + std::to_string(number) + " ends early");
    if (!lines[next - 1].text.empty() || !lines[next - 2].text.empty())
      return AtLine(next - 2, "expected two empty lines after entry " + std::to_string(number));
    const std::u16string_view timeLine = lines[next - 3].text;
    const std::size_t gap = timeLine.rfind(kTimeDateGap);
    if (gap == std::u16string_view::npos) return AtLine(next - 3, "expected the entry's time and date");
    entry.time = timeLine.substr(0, gap);
    entry.date = timeLine.substr(gap + kTimeDateGap.size());
    const std::optional<EventState> state = ReadStateLine(labels, lines[next - 4].text);
    if (!state) return AtLine(next - 4, "expected the entry's state line");
    entry.state = *state;
    const std::vector<Line> detailLines(lines.begin() + static_cast<std::ptrdiff_t>(index + 1),
                                        lines.begin() + static_cast<std::ptrdiff_t>(next - 4));
    entry.details = Joined(detailLines);
    const std::optional<std::u16string> record = HexRecord(labels, detailLines);
    const SavedFormat format = record ? SavedFormat::Hex : SavedFormat::Text;
    if (number == 1) log.format = format;
    if (format != log.format)
      return AtLine(index + 1, "entry " + std::to_string(number) + " is in another format than the first");
    if (record) {
      entry.hex = *record;
      if (StateByteOf(RecordedState(*record)) != StateByteOf(*state))
        return AtLine(next - 4, "the state line does not match the record");
    }
    entry.end = next < last ? lines[next].begin : text.size();
    log.entries.push_back(std::move(entry));
    index = next;
  }
  if (!log.entries.empty() && log.count != platform::FromUtf8(std::to_string(log.entries.size())))
    return AtLine(kHeaderLines, "the log names " + platform::ToUtf8(log.count) + " entries but holds " +
                                    std::to_string(log.entries.size()));
  return log;
}

bool IsHexDigits(std::u16string_view text) {
  for (char16_t c : text)
    if (!((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f'))) return false;
  return !text.empty();
}

char16_t HexDigit(unsigned value) { return static_cast<char16_t>(value < 10 ? u'0' + value : u'A' + value - 10); }

// The record an entry of a Text-format log stands for: the event ID in its place, its first byte
// the state the line names, the rest zeros.
std::u16string RecordOf(const SavedEventEntry& entry) {
  if (!entry.hex.empty()) return entry.hex;
  std::u16string record = entry.eventId;
  const std::size_t digits = record.size() == kLongIdDigits ? kLongRecordDigits : kShortestRecordWithState;
  if (record.size() < digits) record.resize(digits, u'0');
  const std::optional<EventState> shown = ReadEventState(record);
  if (!shown || StateByteOf(*shown) != StateByteOf(entry.state)) {
    const unsigned stateByte = StateByteOf(entry.state);
    record[0] = HexDigit(stateByte / 16);
    record[1] = HexDigit(stateByte % 16);
  }
  return record;
}

bool TimesFitLanguage(const SavedEventLog& log) {
  for (const SavedEventEntry& entry : log.entries)
    if (!HostTimestampOf(entry.date, entry.time, log.labels.language)) return false;
  return true;
}

std::u16string FirstLine(std::u16string_view text) { return std::u16string(text.substr(0, text.find(kLineEnd))); }

std::u16string ExtendedField(std::u16string text) {
  std::replace(text.begin(), text.end(), kExtendedFieldEnd, kFieldEndStandIn);
  return text + kExtendedFieldEnd;
}

}  // namespace

std::u16string DecodeEventLogBytes(std::string_view bytes) {
  // The control's file is UTF-16 without a byte-order mark; its line ends alone hold zero bytes,
  // which UTF-8 text never has.
  const bool utf16 = bytes.size() % 2 == 0 && bytes.find('\0') != std::string_view::npos;
  if (!utf16) return platform::FromUtf8(bytes);
  std::u16string text(bytes.size() / 2, u'\0');
  for (std::size_t i = 0; i < text.size(); ++i)
    text[i] = static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                    static_cast<unsigned char>(bytes[2 * i + 1]) << 8);
  return text;
}

bool LooksLikeEventLog(std::string_view bytes, const std::vector<LanguageLogLabels>& labelSets) {
  const std::u16string text = DecodeEventLogBytes(bytes);
  for (const LanguageLogLabels& labels : labelSets)
    if (!labels.title.empty() && StartsWith(text, labels.title + u" ")) return true;
  return false;
}

platform::CExpected<SavedEventLog> ReadSavedEventLog(std::u16string_view text,
                                                    const std::vector<LanguageLogLabels>& labelSets) {
  std::optional<SavedEventLog> firstRead;
  std::optional<LineFailure> furthest;
  for (const LanguageLogLabels& labels : labelSets) {
    if (labels.title.empty()) continue;
    ReadOutcome outcome = ReadWithLabels(text, labels);
    if (SavedEventLog* log = std::get_if<SavedEventLog>(&outcome)) {
      // Languages may share their labels (the second set is the same in every language); the
      // times and dates then tell which language's texts the host delivered.
      if (TimesFitLanguage(*log)) return std::move(*log);
      if (!firstRead) firstRead = std::move(*log);
      continue;
    }
    const LineFailure& failure = std::get<LineFailure>(outcome);
    if (!furthest || failure.index > furthest->index) furthest = failure;
  }
  if (firstRead) return std::move(*firstRead);
  if (!furthest) return platform::Failure{"no language module could be loaded to read the log's labels"};
  return platform::Failure{"line " + std::to_string(furthest->index + 1) + ": " + furthest->what};
}

host::ModuleData ImportEventLog(const SavedEventLog& log) {
  host::ModuleData data;
  data.personality = log.personality;
  const std::u16string& language = log.labels.language;
  data.languages = {language};
  data.textLanguages = {language};
  bool structured = true;
  for (const SavedEventEntry& saved : log.entries) {
    host::ModuleEntry entry;
    entry.eventId = saved.eventId;
    entry.hex = RecordOf(saved);
    const std::optional<host::EntryTimestamp> timestamp = HostTimestampOf(saved.date, saved.time, language);
    const bool holdable = timestamp && IsHexDigits(entry.eventId) &&
                          ((entry.eventId.size() == kShortIdDigits && entry.hex.size() == kShortestRecordWithState) ||
                           (entry.eventId.size() == kLongIdDigits && entry.hex.size() == kLongRecordDigits));
    structured = structured && holdable;
    if (timestamp) entry.timestamp = *timestamp;
    const std::u16string longText = log.format == SavedFormat::Text ? saved.details : u"";
    host::EntryTexts texts;
    texts.language = 0;
    texts.longText = static_cast<host::TextId>(data.texts.size());
    data.texts.push_back(longText);
    texts.shortText = static_cast<host::TextId>(data.texts.size());
    data.texts.push_back(FirstLine(longText));
    entry.texts.push_back(texts);
    data.entries.push_back(std::move(entry));
  }
  if (structured) return data;

  // The host builds its times and dates from timestamps; texts it would not write so are
  // replayed as saved.
  host::RawDataObject standard;
  host::RawDataObject extended;
  const std::u16string count = platform::FromUtf8(std::to_string(log.entries.size()));
  standard.reply.names = {std::u16string(attributes::kCount)};
  standard.reply.values = {count};
  extended.reply.names = {std::u16string(attributes::kCount), std::u16string(attributes::kBuffer)};
  std::u16string buffer;
  for (std::size_t i = 0; i < log.entries.size(); ++i) {
    const SavedEventEntry& saved = log.entries[i];
    const host::ModuleEntry& entry = data.entries[i];
    const std::u16string& shortText = data.Text(entry.texts[0].shortText);
    const std::u16string& longText = data.Text(entry.texts[0].longText);
    const std::u16string number = platform::FromUtf8(std::to_string(i));
    const std::pair<std::u16string_view, const std::u16string*> attributes[] = {
        {attributes::kTimePrefix, &saved.time},       {attributes::kDatePrefix, &saved.date},      {attributes::kEventShortPrefix, &shortText},
        {attributes::kEventIdPrefix, &entry.eventId}, {attributes::kEventLongPrefix, &longText}, {attributes::kEventHexPrefix, &entry.hex}};
    for (const auto& [name, value] : attributes) {
      standard.reply.names.push_back(std::u16string(name) + number);
      standard.reply.values.push_back(*value);
    }
    for (const std::u16string* field : {&saved.time, &saved.date, &shortText, &longText, &entry.eventId, &entry.hex})
      buffer += ExtendedField(*field);
  }
  extended.reply.values = {count, buffer};
  data.entries.clear();
  data.textLanguages.clear();
  data.texts.resize(1);
  data.rawObjects[std::u16string(data_objects::kDiagnostic)] = std::move(standard);
  data.rawObjects[std::u16string(data_objects::kDiagnosticEx)] = std::move(extended);
  return data;
}

}  // namespace orvo::events
