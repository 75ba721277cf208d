/*
 * Works out the dialog's geometry as plain numbers and moves no window itself. Text extents become
 * caption widths, each kind of control adds its own margin, and LayOutDialogRects turns these and
 * the client size into one rectangle per child. The list and the detail box share whatever height
 * the fixed rows leave. The other functions hold a resize to the minimum window size and divide
 * the list's width among its columns.
 */
#include "dialog/rules/dialog_layout.h"
#include "interfaces/dialog_control_ids.h"

#include <algorithm>

namespace orvo {
namespace {

using platform::ui::Rect;

// The buttons start at split + 77 and are 25 high, which with 5 pixels below them makes 107.
constexpr int kFixedRowsHeight = 107;
constexpr int kMinimumWindowWidth = 360;
constexpr int kMinimumWindowHeight = 200;
constexpr int kMinimumButtonWidth = 75;

// Keeps one dimension at its minimum: the side that moved inward compared with the current
// rectangle is the one put back.
void LimitSpan(int& low, int& high, int currentLow, int currentHigh, int minimum) {
  // With a current span of 100 to 500 and a minimum of 360, dragging the low side to 300 puts it
  // back to 140. If neither side moved inward, a span that is already too small stays as proposed.
  if (high - low >= minimum) return;
  if (low > currentLow) {
    low = high - minimum;
  } else if (high < currentHigh) {
    high = low + minimum;
  }
}

}  // namespace

int MeasuredCaptionWidth(int textExtentWidth, std::size_t characterCount) {
  // Two pixels come off per character: an extent of 80 for 10 characters gives 60.
  return textExtentWidth - 2 * static_cast<int>(characterCount);
}

int LabelWidth(int measured) { return measured + 5; }
int RadioWidth(int measured) { return measured + 25; }
int CheckBoxWidth(int measured) { return measured + 30; }
// A measured 60 gives 80, while 50 would give 70 and is raised to 75.
int ButtonWidth(int measured) { return std::max(measured + 20, kMinimumButtonWidth); }

std::vector<ChildPlacement> LayOutDialogRects(std::uint16_t width, std::uint16_t height,
                                              const CaptionMeasurements& measured) {
  const int w = width;
  const int available = static_cast<int>(height) - kFixedRowsHeight;
  // A height of 407 leaves 300, split into 180 and 120. Both parts are cut to whole pixels, so
  // their sum can fall one short: 301 also gives 180 and 120. The lower rows therefore count from
  // split, not from the height.
  const int listHeight = static_cast<int>(0.6 * available);
  const int detailHeight = static_cast<int>(0.4 * available);
  const int split = listHeight + detailHeight;

  const int l202 = LabelWidth(measured.l202);
  const int l204 = LabelWidth(measured.l204);
  const int l207 = LabelWidth(measured.l207);
  const int r208 = RadioWidth(measured.r208);
  const int r209 = RadioWidth(measured.r209);
  const int k = CheckBoxWidth(measured.check231);
  const int b210 = ButtonWidth(measured.b210);
  const int b211 = ButtonWidth(measured.b211);
  const int b229 = ButtonWidth(measured.b229);
  const int b214 = ButtonWidth(measured.b214);

  // For a list height of 180 the list ends at 198 and this row starts at 203; the detail box runs
  // from 222 to 342, and the format row follows at 347.
  const int labelsRow = listHeight + 23;
  const int formatRow = split + 47;
  const int buttonsRow = split + 77;
  // Children placed from w keep their distance to the right edge; the others follow the widths of
  // the captions to their left.
  return {
      {control_ids::kCloseButton, Rect::FromXYWH(w - 20, 2, 15, 14)},
      {control_ids::kEventList, Rect::FromXYWH(5, 18, w - 10, listHeight)},
      {control_ids::kDetailsLabel, Rect::FromXYWH(5, labelsRow, l202, 14)},
      {control_ids::kPositionBox, Rect::FromXYWH(l202 + 10, labelsRow, 100, 14)},
      {control_ids::kEventIdLabel, Rect::FromXYWH(l202 + 115, labelsRow, l204, 14)},
      {control_ids::kEventIdBox, Rect::FromXYWH(l202 + l204 + 120, labelsRow, 100, 14)},
      {control_ids::kDetailBox, Rect::FromXYWH(5, listHeight + 42, w - 10, detailHeight)},
      {control_ids::kFormatLabel, Rect::FromXYWH(5, formatRow, l207, 14)},
      {control_ids::kTextRadio, Rect::FromXYWH(l207 + 10, formatRow, r208, 14)},
      {control_ids::kHexRadio, Rect::FromXYWH(l207 + r208 + 15, formatRow, r209, 14)},
      {control_ids::kTimeDiffCheck, Rect::FromXYWH(w - k - b210 - 35, formatRow, k, 14)},
      {control_ids::kEventHelpButton, Rect::FromXYWH(w - b210 - 10, formatRow, b210, 25)},
      {control_ids::kUpdateButton, Rect::FromXYWH(5, buttonsRow, b211, 25)},
      {control_ids::kSaveButton, Rect::FromXYWH(b211 + 10, buttonsRow, b229, 25)},
      {control_ids::kHelpButton, Rect::FromXYWH(w - 10 - b214, buttonsRow, b214, 25)},
  };
}

bool LimitSizing(Rect& proposed, const Rect& current, std::int32_t resizable) {
  // A fixed size is kept by answering every proposal with the current rectangle.
  if (resizable == 0) {
    proposed = current;
    return true;
  }
  LimitSpan(proposed.left, proposed.right, current.left, current.right, kMinimumWindowWidth);
  LimitSpan(proposed.top, proposed.bottom, current.top, current.bottom, kMinimumWindowHeight);
  return true;
}

EventColumnWidths FitEventColumnWidths(int listClientWidth, int numberTextWidth) {
  EventColumnWidths widths;
  widths.no = std::max(kMinimumNumberColumnWidth, numberTextWidth);
  // The event column takes what the other three leave: if they need 200 of 500 it gets 300, and if
  // they need more than there is it gets 0, never a negative width.
  widths.event = std::max(0, listClientWidth - (widths.no + widths.time + widths.date));
  return widths;
}

}  // namespace orvo
