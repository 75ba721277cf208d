/*
 * Builds the text of a saved event log: one header naming the module, then one block for each
 * event. The functions work on their arguments alone and return new strings, so a caller can join
 * the blocks in order. An event's block shows either its raw fields or its long text, and the
 * state text follows in both cases.
 */
#include "dialog/event_log_text.h"

#include <cstddef>

#include "platform/text/case.h"
#include "platform/text/label_text.h"

namespace orvo {
namespace {

constexpr std::u16string_view kHexPrefix = u"16# ";
constexpr std::u16string_view kLineEnd = u"\r\n";
// The last raw field starts at 20 and takes 4 characters, so 24 is the shortest text that holds
// them all.
constexpr std::size_t kMinimumHexLength = 24;

std::u16string Decimal(int number) {
  const std::string digits = std::to_string(number);
  return std::u16string(digits.begin(), digits.end());
}

// A field cut to what the text holds; one that starts beyond its end is empty.
std::u16string_view Field(std::u16string_view text, std::size_t position, std::size_t length) {
  // substr throws for a start beyond the end, hence this test; a length that runs past the end it
  // shortens itself.
  if (position >= text.size()) return {};
  return text.substr(position, length);
}

// The raw fields always take the positions of a 4-digit event ID, whatever the text's length.
std::u16string HexDetails(std::u16string_view hex, const EventLogLabels& labels) {
  // With 0123456789ABCDEF01234567 the lines show 0123, then 67, 45, "AB  89" and "CDEF  0123
  // 4567": the second and third lines, and the two halves of the fourth, are in reverse of their
  // order in the text.
  std::u16string out;
  out.append(labels.hexEventId).append(kHexPrefix).append(Field(hex, 0, 4)).append(kLineEnd);
  out.append(labels.hexOb).append(kHexPrefix).append(Field(hex, 6, 2)).append(kLineEnd);
  out.append(labels.hexPrioClass).append(kHexPrefix).append(Field(hex, 4, 2)).append(kLineEnd);
  out.append(labels.hexDatId).append(kHexPrefix).append(Field(hex, 10, 2)).append(u"  ");
  out.append(Field(hex, 8, 2)).append(kLineEnd);
  out.append(labels.hexAdditionalInfo).append(kHexPrefix).append(Field(hex, 12, 4));
  out.append(u"  ").append(Field(hex, 16, 4)).append(u"  ").append(Field(hex, 20, 4));
  return out;
}

}  // namespace

std::u16string BuildEventLogHeader(const EventLogLabels& labels, const ModuleIdentity& module) {
  std::u16string out;
  // An empty module field leaves its label standing with nothing after it.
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
  out.append(labels.entryWord).append(u" ").append(Decimal(number)).append(u" ");
  // countText is written as it was received, not as a parsed number.
  out.append(labels.positionWord).append(u" ").append(countText).append(u": ");
  out.append(platform::WithoutColons(labels.idLabel)).append(u" ");
  out.append(kHexPrefix).append(platform::UpperCase(entry.eventId)).append(kLineEnd);
  // Neither branch ends its last line, so the state text is appended directly behind it. In text
  // format a hex text under 24 characters drops the long text.
  if (hexFormat) {
    out.append(HexDetails(platform::UpperCase(entry.hexText), labels));
  } else if (entry.hexText.size() >= kMinimumHexLength) {
    out.append(entry.longText);
  }
  out.append(BuildEventStateText(entry.hexText, labels.state)).append(kLineEnd);
  out.append(entry.time).append(u"  ").append(entry.date).append(u"\r\n\r\n\r\n");
  return out;
}

}  // namespace orvo
