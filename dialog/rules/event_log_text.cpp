/*
 * Composes the plain text of an event log: a header for the module, then one block per buffer
 * entry. CEventLogEntryWriter builds the wording between entry number and event ID once, and its
 * Append adds only what differs per entry to the caller's string. BuildEventLogEntry runs a
 * temporary writer for a single block, so both routes give identical text.
 */
#include "dialog/rules/event_log_text.h"

#include <charconv>
#include <cstddef>
#include <iterator>

#include "interfaces/hex_notation.h"
#include "presentation/rules/event_state_text.h"

namespace orvo {
namespace {

constexpr std::u16string_view kLineEnd = u"\r\n";
// The last raw field starts at 20 and takes 4 characters, so 24 is the shortest text that fills
// them all.
constexpr std::size_t kMinimumHexLength = 24;

void AppendDecimal(std::u16string& out, int number) {
  // A 32-bit int needs at most 11 characters with its sign, so the conversion cannot run out of
  // room; to_chars adds no terminator, hence the end pointer.
  char digits[16];
  const auto end = std::to_chars(std::begin(digits), std::end(digits), number).ptr;
  out.append(digits, end);
}

void AppendUpperCase(std::u16string& out, std::u16string_view text) {
  // Only a to z change; any other code unit passes through, independent of locale.
  for (const char16_t c : text) out += c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - u'a' + u'A') : c;
}

// A field cut to what the text holds; one that starts beyond its end is empty.
std::u16string_view Field(std::u16string_view text, std::size_t position, std::size_t length) {
  // substr throws for a start beyond the end, but shortens a length that overruns: 22 characters
  // asked for (20, 4) give the last two.
  if (position >= text.size()) return {};
  return text.substr(position, length);
}

// The raw fields always take the positions of a 4-digit event ID, whatever the text's length.
void AppendHexDetails(std::u16string& out, std::u16string_view hex, const EventLogLabels& labels) {
  const auto field = [&](std::size_t position, std::size_t length) { AppendUpperCase(out, Field(hex, position, length)); };
  out.append(labels.hexEventId).append(kHexNotationPrefix);
  field(0, 4);
  out.append(kLineEnd).append(labels.hexOb).append(kHexNotationPrefix);
  field(6, 2);
  out.append(kLineEnd).append(labels.hexPrioClass).append(kHexNotationPrefix);
  field(4, 2);
  out.append(kLineEnd).append(labels.hexDatId).append(kHexNotationPrefix);
  // The later pair goes first: "12AB" at positions 8 to 11 is written as "AB  12".
  field(10, 2);
  out.append(u"  ");
  field(8, 2);
  out.append(kLineEnd).append(labels.hexAdditionalInfo).append(kHexNotationPrefix);
  field(12, 4);
  out.append(u"  ");
  field(16, 4);
  out.append(u"  ");
  field(20, 4);
}

}  // namespace

std::u16string BuildEventLogHeader(const EventLogLabels& labels, const ModuleIdentity& module) {
  std::u16string out;
  out.append(labels.title).append(u" ").append(module.name).append(u"\r\n\r\n");
  out.append(labels.firstHead).append(labels.secondHead).append(labels.thirdHead).append(kLineEnd);
  out.append(module.productCode).append(u"\t\t").append(labels.firmwareWord);
  out.append(module.swRelease).append(u"\r\n\r\n");
  out.append(labels.rackLabel).append(module.rack).append(kLineEnd);
  out.append(labels.slotLabel).append(module.slot).append(u"\r\n\r\n\r\n");
  return out;
}

std::u16string BuildEventLogEntry(int number, std::u16string_view countText,
                                  const EventLogEntry& entry, bool hexFormat,
                                  const EventLogLabels& labels) {
  std::u16string out;
  CEventLogEntryWriter(countText, hexFormat, labels)
      .Append(out, number, {entry.eventId, entry.longText, entry.hexText, entry.time, entry.date});
  return out;
}

CEventLogEntryWriter::CEventLogEntryWriter(std::u16string_view countText, bool hexFormat,
                                           const EventLogLabels& labels)
    : hexFormat(hexFormat), labels(labels) {
  afterNumber.append(u" ").append(labels.positionWord).append(u" ").append(countText).append(u": ");
  afterNumber.append(WithoutColons(labels.idLabel)).append(u" ").append(kHexNotationPrefix);
}

void CEventLogEntryWriter::Append(std::u16string& out, int number, const EventLogEntryView& entry) const {
  out.append(labels.entryWord).append(u" ");
  AppendDecimal(out, number);
  out.append(afterNumber);
  AppendUpperCase(out, entry.eventId);
  out.append(kLineEnd);
  if (hexFormat) {
    AppendHexDetails(out, entry.hexText, labels);
  } else if (entry.hexText.size() >= kMinimumHexLength) {
    out.append(entry.longText);
  }
  AppendEventStateText(out, entry.hexText, labels.state);
  // Ends the time line and leaves two blank lines before the next block.
  out.append(kLineEnd).append(entry.time).append(u"  ").append(entry.date).append(u"\r\n\r\n\r\n");
}

}  // namespace orvo
