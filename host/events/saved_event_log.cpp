#include "host/events/saved_event_log.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <optional>
#include <variant>

#include "host/data_object_replies.h"
#include "host/events/event_moment.h"
#include "interfaces/buffer_limits.h"
#include "interfaces/data_objects.h"
#include "interfaces/event_log_labels.h"
#include "interfaces/hex_notation.h"
#include "platform/text/utf.h"
#include "platform/text/wide_integer.h"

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
// The detail lines of a Hex-format block: the ID, OB, priority, DatID and additional-info lines.
constexpr std::size_t kHexDetailLines = 5;
// How many ends the reading of a log may try for each of its lines before it gives up.
constexpr std::size_t kTriesPerLine = 4;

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
  if (lines.size() != kHexDetailLines) return std::nullopt;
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

// Reads the entry blocks of a log whose header has been read. The log's own count says how many
// blocks there are, and a block ends only where the head of the next entry by number begins
// after two empty lines. Where a long text holds what reads as the next entry's head, each entry
// is taken to run to the last such head after which the rest of the log still reads as its
// remaining entries: a text may quote the next entry's head, never the one after its own.
class CBlockReader {
 public:
  CBlockReader(const std::vector<Line>& logLines, std::u16string_view logText, const LanguageLogLabels& logLabels)
      : lines(logLines), text(logText), labels(logLabels), last(logLines.size() - 1),
        idPart(u": " + WithoutColons(labels.idLabel) + u" " + std::u16string(kHexNotationPrefix)) {}

  std::optional<LineFailure> Read(SavedEventLog& log) {
    const std::optional<std::pair<std::u16string, std::u16string>> first = HeadOf(kHeaderLines, 1, std::nullopt);
    if (!first) return AtLine(kHeaderLines, "expected the head of entry 1");
    log.count = first->first;
    count = platform::WToI(log.count);
    if (count < 1 || count > kMostBufferEntries)
      return AtLine(kHeaderLines, "the log names " + platform::ToUtf8(log.count) + " entries");
    FindHeads(log.count);
    if (!Search(log)) return furthest;
    return std::nullopt;
  }

 private:
  // A choice made for one entry: where its block starts, and the ends tried so far (every
  // candidate from `below` on has been).
  struct Frame {
    std::size_t start = 0;
    int number = 0;
    std::size_t below = std::numeric_limits<std::size_t>::max();
    bool tried = false;
  };

  // The count text and event ID of the head of entry `number` on line `index`; with `countText`
  // given, only a head naming that count.
  std::optional<std::pair<std::u16string, std::u16string>> HeadOf(std::size_t index, int number,
                                                                  const std::optional<std::u16string>& countText) const {
    const std::u16string prefix = labels.entryWord + u" " + platform::FromUtf8(std::to_string(number)) + u" " +
                                  labels.positionWord + u" ";
    const std::u16string_view line = lines[index].text;
    if (!StartsWith(line, prefix)) return std::nullopt;
    if (countText && !StartsWith(line.substr(prefix.size()), *countText)) return std::nullopt;
    const std::size_t idAt = countText ? prefix.size() + countText->size() : line.find(idPart, prefix.size());
    if (idAt == std::u16string_view::npos || !StartsWith(line.substr(idAt), idPart)) return std::nullopt;
    return std::pair{std::u16string(line.substr(prefix.size(), idAt - prefix.size())),
                     std::u16string(line.substr(idAt + idPart.size()))};
  }

  // The lines after two empty ones that could begin each entry after the first, by number.
  void FindHeads(const std::u16string& countText) {
    heads.assign(static_cast<std::size_t>(count) + 1, {});
    const std::u16string lead = labels.entryWord + u" ";
    for (std::size_t index = kHeaderLines + kShortestBlock; index < last; ++index) {
      if (!lines[index - 1].text.empty() || !lines[index - 2].text.empty()) continue;
      const std::u16string_view line = lines[index].text;
      if (!StartsWith(line, lead)) continue;
      if (line.find(idPart) != std::u16string_view::npos) looseHeads.push_back(index);
      std::size_t at = lead.size();
      int number = 0;
      while (at < line.size() && line[at] >= u'0' && line[at] <= u'9' && number <= count) number = number * 10 + (line[at++] - u'0');
      if (number < 2 || number > count || !HeadOf(index, number, countText)) continue;
      heads[static_cast<std::size_t>(number)].push_back(index);
    }
  }

  // The last line before `below` where the block of the frame's entry may end.
  std::optional<std::size_t> NextEnd(const Frame& frame) const {
    if (frame.number == count) return frame.tried ? std::nullopt : std::optional<std::size_t>(last);
    const std::vector<std::size_t>& next = heads[static_cast<std::size_t>(frame.number) + 1];
    const auto found = std::lower_bound(next.begin(), next.end(), frame.below);
    if (found == next.begin() || *std::prev(found) < frame.start + kShortestBlock) return std::nullopt;
    return *std::prev(found);
  }

  static unsigned char FormatBit(SavedFormat format) { return format == SavedFormat::Text ? 1 : 2; }

  void Fail(const LineFailure& failure) {
    if (!furthestSet || failure.index > furthest.index) furthest = failure;
    furthestSet = true;
  }

  // Why entry `number` from `start` found no end at all.
  void FailWithoutEnd(const Frame& frame) {
    if (frame.number == count) return;
    const std::string next = std::to_string(frame.number + 1);
    const auto loose = std::upper_bound(looseHeads.begin(), looseHeads.end(), frame.start);
    if (loose != looseHeads.end()) return Fail(AtLine(*loose, "expected the head of entry " + next));
    Fail(AtLine(last, "the log is cut short: it names " + platform::ToUtf8(countText) + " entries but ends in entry " +
                          std::to_string(frame.number)));
  }

  // The entry of the block of lines start .. end-1, or why it is none.
  std::optional<SavedEventEntry> Block(std::size_t start, std::size_t end, int number, SavedEventLog& log) {
    const std::string name = "entry " + std::to_string(number);
    const bool final = number == count;
    if (end - start < kShortestBlock) {
      Fail(AtLine(end, final ? "the log is cut short in " + name : name + " ends early"));
      return std::nullopt;
    }
    if (!lines[end - 1].text.empty() || !lines[end - 2].text.empty()) {
      Fail(AtLine(end - 2, final ? "the log is cut short in " + name : "expected two empty lines after " + name));
      return std::nullopt;
    }
    SavedEventEntry entry;
    entry.number = number;
    entry.begin = lines[start].begin;
    const std::u16string_view timeLine = lines[end - 3].text;
    const std::size_t gap = timeLine.rfind(kTimeDateGap);
    if (gap == std::u16string_view::npos) {
      Fail(AtLine(end - 3, "expected the entry's time and date"));
      return std::nullopt;
    }
    entry.time = timeLine.substr(0, gap);
    entry.date = timeLine.substr(gap + kTimeDateGap.size());
    const std::optional<EventState> state = ReadStateLine(labels, lines[end - 4].text);
    if (!state) {
      Fail(AtLine(end - 4, "expected the entry's state line"));
      return std::nullopt;
    }
    entry.state = *state;
    // The details are joined once the whole log is read; a block tried and given up costs no more
    // than its last lines.
    const std::optional<std::u16string> record = end - start - 5 == kHexDetailLines ? HexRecord(labels, DetailLines(start, end))
                                                                                   : std::nullopt;
    const SavedFormat format = record ? SavedFormat::Hex : SavedFormat::Text;
    if (number > 1 && format != log.format) {
      Fail(AtLine(start + 1, name + " is in another format than the first"));
      return std::nullopt;
    }
    if (record) {
      entry.hex = *record;
      if (StateByteOf(RecordedState(*record)) != StateByteOf(*state)) {
        Fail(AtLine(end - 4, "the state line does not match the record"));
        return std::nullopt;
      }
    }
    entry.end = end < last ? lines[end].begin : text.size();
    if (number == 1) log.format = format;
    return entry;
  }

  std::vector<Line> DetailLines(std::size_t start, std::size_t end) const {
    return {lines.begin() + static_cast<std::ptrdiff_t>(start + 1), lines.begin() + static_cast<std::ptrdiff_t>(end - 4)};
  }

  // Gives every entry read its event ID and details, from the lines of its block.
  void CompleteEntries(SavedEventLog& log, const std::vector<Frame>& frames) const {
    for (std::size_t i = 0; i < log.entries.size(); ++i) {
      const std::size_t start = frames[i].start;
      const std::size_t end = i + 1 < frames.size() ? frames[i + 1].start : last;
      log.entries[i].eventId = HeadOf(start, log.entries[i].number, countText)->second;
      log.entries[i].details = Joined(DetailLines(start, end));
    }
  }

  // Chooses each entry's end in turn, the latest first, going back to an earlier choice where the
  // rest of the log cannot be read after it. A start that failed once fails again, so each is
  // tried once; and a log whose texts read as so many heads that the choices would take longer
  // than a few looks at each line is refused rather than read for ever.
  bool Search(SavedEventLog& log) {
    countText = log.count;
    std::vector<Frame> frames{{kHeaderLines, 1}};
    // For each line, the formats of the first entry under which a block starting there failed.
    std::vector<unsigned char> failedStart(lines.size(), 0);
    bool found = false;
    std::size_t budget = kTriesPerLine * lines.size() + kTriesPerLine;
    while (!frames.empty()) {
      if (budget-- == 0) {
        furthest = AtLine(kHeaderLines, "the log's entries cannot be told apart: too many texts read as entry heads");
        return false;
      }
      Frame& frame = frames.back();
      const std::optional<std::size_t> end = NextEnd(frame);
      if (!end) {
        if (!frame.tried) FailWithoutEnd(frame);
        if (frame.number > 1) failedStart[frame.start] |= FormatBit(log.format);
        frames.pop_back();
        if (!frames.empty()) log.entries.pop_back();
        continue;
      }
      frame.below = *end;
      frame.tried = true;
      // An end where the rest is known not to read is passed over; the first entry's format, which
      // that depends on, is known once its block is read.
      if (frame.number > 1 && (failedStart[*end] & FormatBit(log.format)) != 0) continue;
      std::optional<SavedEventEntry> entry = Block(frame.start, *end, frame.number, log);
      if (!entry) continue;
      if (frame.number == 1 && (failedStart[*end] & FormatBit(log.format)) != 0) continue;
      log.entries.push_back(std::move(*entry));
      if (frame.number == count) {
        found = true;
        break;
      }
      frames.push_back({*end, frame.number + 1});
    }
    if (found) CompleteEntries(log, frames);
    return found;
  }

  const std::vector<Line>& lines;
  std::u16string_view text;
  const LanguageLogLabels& labels;
  const std::size_t last;  // the empty rest after the final line end
  const std::u16string idPart;
  int count = 0;
  std::u16string countText;
  std::vector<std::vector<std::size_t>> heads;
  std::vector<std::size_t> looseHeads;  // lines that read as the head of some entry
  LineFailure furthest;
  bool furthestSet = false;
};

// The log read with one label set; a failure names the line where it stops fitting.
ReadOutcome ReadWithLabels(std::u16string_view text, const LanguageLogLabels& labels) {
  const std::vector<Line> lines = SplitLines(text);
  SavedEventLog log;
  log.labels = labels;
  const std::u16string titlePrefix = labels.title + u" ";
  if (!StartsWith(lines[0].text, titlePrefix)) return AtLine(0, "not the title of a saved event log");
  log.personality.name = lines[0].text.substr(titlePrefix.size());
  if (lines.size() < kHeaderLines + 1) return AtLine(lines.size() - 1, "the log is cut short in its header");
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

  const std::size_t last = lines.size() - 1;
  if (!lines[last].text.empty()) return AtLine(last, "the log is cut short: its last line has no line end");
  // The control saves a list of entries; a header alone is what is left of a log cut after it.
  if (last == kHeaderLines) return AtLine(kHeaderLines, "the log is cut short after its header: it holds no entries");
  CBlockReader blocks(lines, text, labels);
  if (const std::optional<LineFailure> failure = blocks.Read(log)) return *failure;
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

enum class Endian { Little, Big };
enum class Encoding { Utf8, Utf16LittleEndian, Utf16BigEndian };
// Enough of the start for the header's nine line ends in any language.
constexpr std::size_t kEncodingEvidence = 4096;

// Two bytes a code unit; an odd last byte, the half of a unit cut off, is dropped.
std::u16string Utf16Units(std::string_view bytes, Endian endian) {
  std::u16string text(bytes.size() / 2, u'\0');
  const std::size_t low = endian == Endian::Little ? 0 : 1;
  for (std::size_t i = 0; i < text.size(); ++i)
    text[i] = static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * i + low]) |
                                    static_cast<unsigned char>(bytes[2 * i + 1 - low]) << 8);
  return text;
}

// Which encoding the line ends of `bytes` are written in: "\r\n" as code units of either order
// at even offsets, or as bytes. A NUL byte alone proves nothing; UTF-8 text may hold one.
Encoding LineEndsOf(std::string_view bytes) {
  std::size_t little = 0;
  std::size_t big = 0;
  std::size_t eight = 0;
  for (std::size_t i = 0; i + 1 < bytes.size(); ++i) {
    if (bytes[i] == '\r' && bytes[i + 1] == '\n') ++eight;
    if (i % 2 != 0 || i + 3 >= bytes.size()) continue;
    if (bytes.substr(i, 4) == std::string_view("\r\0\n\0", 4)) ++little;
    if (bytes.substr(i, 4) == std::string_view("\0\r\0\n", 4)) ++big;
  }
  if (little > eight && little >= big) return Encoding::Utf16LittleEndian;
  if (big > eight && big > little) return Encoding::Utf16BigEndian;
  return Encoding::Utf8;
}

}  // namespace

std::u16string DecodeEventLogBytes(std::string_view bytes) {
  constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
  constexpr std::string_view kLittleEndianMark = "\xFF\xFE";
  constexpr std::string_view kBigEndianMark = "\xFE\xFF";
  if (bytes.starts_with(kUtf8Mark)) return platform::FromUtf8(bytes.substr(kUtf8Mark.size()));
  if (bytes.starts_with(kLittleEndianMark)) return Utf16Units(bytes.substr(kLittleEndianMark.size()), Endian::Little);
  if (bytes.starts_with(kBigEndianMark)) return Utf16Units(bytes.substr(kBigEndianMark.size()), Endian::Big);
  // Without a mark, the line ends tell: the header's empty lines come first in every language.
  switch (LineEndsOf(bytes.substr(0, kEncodingEvidence))) {
    case Encoding::Utf16LittleEndian: return Utf16Units(bytes, Endian::Little);
    case Encoding::Utf16BigEndian: return Utf16Units(bytes, Endian::Big);
    case Encoding::Utf8: break;
  }
  return platform::FromUtf8(bytes);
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
  // The log holds texts in its own language alone: a control started in another one, as it is
  // unless the user chose one, still finds them.
  data.fallbackLanguage = language;
  data.textLanguages = {language};
  bool structured = true;
  for (const SavedEventEntry& saved : log.entries) {
    host::ModuleEntry entry;
    entry.eventId = saved.eventId;
    entry.hex = RecordOf(saved);
    const std::optional<host::EntryTimestamp> timestamp = HostTimestampOf(saved.date, saved.time, language);
    const bool holdable = timestamp && IsHexDigits(entry.eventId) && IsHexDigits(entry.hex) &&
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
  data.texts = host::CModuleTexts();
  data.rawObjects[std::u16string(data_objects::kDiagnostic)] = std::move(standard);
  data.rawObjects[std::u16string(data_objects::kDiagnosticEx)] = std::move(extended);
  return data;
}

}  // namespace orvo::events
