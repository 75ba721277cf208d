/*
 * Turns the texts of one event into the contents of three boxes. The number text gates everything,
 * the two small boxes are filled next, and the hex text then decides whether details follow. The
 * details are either the long text or labelled fields cut from the hex text, with a state line
 * appended in both cases.
 */
#include "presentation/rules/event_detail_text.h"

#include <cstddef>
#include <string_view>

#include "interfaces/hex_notation.h"
#include "platform/text/case.h"
#include "platform/text/wide_integer.h"

namespace orvo {
namespace {

// The last field starts at 20 and takes 4 characters, so 24 is the least that fills every field;
// substr would throw on a text shorter than a field's start.
constexpr std::size_t kMinimumHexLength = 24;
// A record of this length carries an 8-digit event ID, which pushes every later field on by 4.
constexpr std::size_t kLongIdHexLength = 28;

std::u16string HexFields(std::u16string_view hex, const EventDetailLabels& labels) {
  const std::size_t shift = hex.size() == kLongIdHexLength ? 4 : 0;
  // Positions are those of the 24-character form: field(20, 4) reads from 20 there, but from 24 in
  // a 28-character text.
  const auto field = [&](std::size_t position, std::size_t length) {
    return hex.substr(position + shift, length);
  };
  const std::u16string_view eventId = hex.substr(0, 4 + shift);

  std::u16string out;
  out.append(labels.eventIdLine).append(kHexNotationPrefix).append(eventId).append(u"\r\n");
  out.append(labels.obLine).append(kHexNotationPrefix).append(field(6, 2)).append(u"\r\n");
  out.append(labels.prioClassLine).append(kHexNotationPrefix).append(field(4, 2)).append(u"\r\n");
  out.append(labels.datIdLine).append(kHexNotationPrefix).append(field(10, 2)).append(u"  ");
  out.append(field(8, 2)).append(u"\r\n");
  out.append(labels.additionalInfoLine).append(kHexNotationPrefix).append(field(12, 4)).append(u"  ");
  out.append(field(16, 4)).append(u"  ").append(field(20, 4));
  return out;
}

}  // namespace

EventDetailView BuildEventDetails(const EventDetailSource& source, bool hexFormat,
                                  const EventDetailLabels& labels) {
  // The views only need to last for this call, since the result owns its strings.
  return BuildEventDetails(
      EventDetailTexts{source.numberText, source.countText, source.eventIdText, source.longText, source.hexText},
      hexFormat, labels);
}

EventDetailView BuildEventDetails(const EventDetailTexts& source, bool hexFormat, const EventDetailLabels& labels) {
  EventDetailView view;
  if (platform::WToI(source.numberText) < 1) return view;

  if (!source.eventIdText.empty()) {
    view.eventIdBox.append(kHexNotationPrefix);
    platform::AppendUpperCase(view.eventIdBox, source.eventIdText);
  }
  if (!source.countText.empty()) {
    view.positionBox.reserve(source.numberText.size() + labels.positionWord.size() + source.countText.size() + 2);
    view.positionBox.append(source.numberText).append(u" ").append(labels.positionWord);
    view.positionBox.append(u" ").append(source.countText);
  }

  // Checked in Text format too, because the state line is built from the hex text; shown stays
  // false here.
  if (source.hexText.size() < kMinimumHexLength) return view;
  const std::u16string hex = platform::UpperCase(source.hexText);
  const bool useHex = hexFormat || source.longText.empty();
  // A long text may be very long: it is copied once, into a string that has room for the state,
  // and the state line is written after it in place.
  if (useHex) {
    view.details = HexFields(hex, labels);
  } else {
    // Only a reservation: a longer state line makes the string grow.
    constexpr std::size_t kStateRoom = 64;
    view.details.reserve(source.longText.size() + kStateRoom);
    view.details = source.longText;
  }
  AppendEventStateText(view.details, hex, labels.state);
  view.shown = true;
  return view;
}

}  // namespace orvo
