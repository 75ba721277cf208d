// The three boxes below the list, filled for the marked row, and the date and time form of the
// standard reading.
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/control_object.h"
#include "interfaces/data_objects.h"
#include "interfaces/language_string_ids.h"
#include "interfaces/list_columns.h"
#include "platform/text/wide_integer.h"
#include "presentation/rules/event_date_time.h"
#include "presentation/rules/event_detail_text.h"

namespace orvo {
namespace {

using platform::ui::ScrollBar;

// The element of an extended column that describes event n, or "" when there is none.
std::u16string_view ElementOf(const std::vector<std::u16string>& column, int n) {
  const auto index = static_cast<std::size_t>(n - 1);
  return n >= 1 && index < column.size() ? std::u16string_view(column[index]) : std::u16string_view();
}

}  // namespace

HRESULT COrvoDiagnosticControl::FormatEventDateTime(std::u16string& date, std::u16string& time) const {
  return ::orvo::FormatEventDateTime(date, time, languageName, timeDiffHalfHours);
}

const EventDetailLabels& COrvoDiagnosticControl::DetailLabels() const {
  // Without event texts in the control's language the host's texts come in another one, and the
  // language module has a second set of labels for that case.
  const bool primary = diagLanguageAvailable;
  std::shared_ptr<const EventDetailLabels>& kept = detailLabels[primary ? 0 : 1];
  if (kept) return *kept;
  EventDetailLabels labels;
  labels.eventIdLine = LoadText(primary ? string_ids::kDetailEventId : string_ids::kAltDetailEventId);
  labels.obLine = LoadText(primary ? string_ids::kDetailOb : string_ids::kAltDetailOb);
  labels.prioClassLine = LoadText(primary ? string_ids::kDetailPriorityClass : string_ids::kAltDetailPriorityClass);
  labels.datIdLine = LoadText(primary ? string_ids::kDetailDatId : string_ids::kAltDetailDatId);
  labels.additionalInfoLine =
      LoadText(primary ? string_ids::kDetailAdditionalInfo : string_ids::kAltDetailAdditionalInfo);
  labels.positionWord = LoadText(string_ids::kPositionWord);
  labels.state.externalError = LoadText(primary ? string_ids::kExternalError : string_ids::kAltExternalError);
  labels.state.internalError = LoadText(primary ? string_ids::kInternalError : string_ids::kAltInternalError);
  labels.state.incoming = LoadText(primary ? string_ids::kIncomingEvent : string_ids::kAltIncomingEvent);
  labels.state.outgoing = LoadText(primary ? string_ids::kOutgoingEvent : string_ids::kAltOutgoingEvent);
  kept = std::make_shared<const EventDetailLabels>(std::move(labels));
  return *kept;
}

bool COrvoDiagnosticControl::ShowEventDetails(int row, bool useHexFormat) {
  if (row < 0) return false;
  try {
    // The texts are read in place, in the reply's elements (or the extended table's), not
    // copied: the details copy what they show of them anyway.
    const CSafeArrayStringData::CInPlace values(bufferAttributes.values);
    const auto valueOf = [&](std::u16string_view name) {
      return values.At(FindAttribute(name, bufferAttributes.names)).View();
    };
    const std::u16string numberText = eventList.ItemText(row, list_columns::kNumber);
    EventDetailTexts source;
    source.numberText = numberText;
    source.countText = valueOf(attributes::kCount);
    const int n = platform::WToI(numberText);
    if (extendedAccess) {
      source.eventIdText = ElementOf(extendedTable.eventIds, n);
      source.longText = ElementOf(extendedTable.longTexts, n);
      source.hexText = ElementOf(extendedTable.hexTexts, n);
    } else if (n >= 1) {
      // The three names are made in one buffer, one after the other.
      char digits[16];
      const std::to_chars_result end = std::to_chars(digits, digits + sizeof digits, n - 1);
      std::u16string name;
      const auto numbered = [&](std::u16string_view prefix) {
        name.assign(prefix);
        name.append(digits, end.ptr);
        return valueOf(name);
      };
      source.eventIdText = numbered(attributes::kEventIdPrefix);
      source.longText = numbered(attributes::kEventLongPrefix);
      source.hexText = numbered(attributes::kEventHexPrefix);
    }
    const EventDetailView view = BuildEventDetails(source, useHexFormat, DetailLabels());
    eventIdBox.SetText(view.eventIdBox);
    positionBox.SetText(view.positionBox);
    SetDetailText(view.details);
    return view.shown;
  } catch (...) {
    positionBox.SetText(u"");
    eventIdBox.SetText(u"");
    SetDetailText(u"");
    return false;
  }
}

void COrvoDiagnosticControl::SetDetailText(std::u16string_view text) {
  FitDetailScrollBars(text);
  detailBox.SetText(text);
}

void COrvoDiagnosticControl::FitDetailScrollBars(std::u16string_view text) {
  platform::ui::Size extent;
  if (auto surface = detailBox.GetDrawingSurface()) {
    surface->SelectFont(detailBox.GetFont());
    extent = surface->MeasureText(text);
  }
  // A bar takes its room from the client area, so showing one can leave the text too wide (or
  // too tall) for what remains. Starting without bars and adding what the remaining area needs
  // settles within two rounds, since a bar once needed stays needed.
  detailBox.ShowScrollBar(ScrollBar::Vertical, false);
  detailBox.ShowScrollBar(ScrollBar::Horizontal, false);
  bool vertical = false;
  bool horizontal = false;
  for (;;) {
    const platform::ui::Size client = detailBox.ClientSize();
    const bool needsVertical = vertical || client.cy < extent.cy;
    const bool needsHorizontal = horizontal || client.cx < extent.cx;
    if (needsVertical == vertical && needsHorizontal == horizontal) break;
    vertical = needsVertical;
    horizontal = needsHorizontal;
    if (vertical) detailBox.SetScrollRange(ScrollBar::Vertical, 0, extent.cy, true);
    if (horizontal) detailBox.SetScrollRange(ScrollBar::Horizontal, 0, extent.cx, true);
  }
}

}  // namespace orvo
