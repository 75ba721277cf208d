#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/ui/geometry.h"

namespace orvo {

// What the caption measurement yields when the label's window gives no drawing surface.
inline constexpr int kCaptionWidthWithoutSurface = 90;

// A caption's width as the layout counts it: its text extent less 2 pixels per character.
int MeasuredCaptionWidth(int textExtentWidth, std::size_t characterCount);

// The widths the layout gives a child from its caption's measured width.
int LabelWidth(int measured);
int RadioWidth(int measured);
int CheckBoxWidth(int measured);
int ButtonWidth(int measured);

// Measured caption widths of the labels 202, 204, 207, the radio buttons 208, 209, the check box
// 231 and the buttons 210, 211, 229, 214, before the additions of their kind.
struct CaptionMeasurements {
  int l202 = 0;
  int l204 = 0;
  int l207 = 0;
  int r208 = 0;
  int r209 = 0;
  int check231 = 0;
  int b210 = 0;
  int b211 = 0;
  int b229 = 0;
  int b214 = 0;
};

struct ChildPlacement {
  int id = 0;
  platform::ui::Rect rect;
  friend bool operator==(const ChildPlacement&, const ChildPlacement&) = default;
};

// Where every child of the dialog goes for a client area of width x height pixels, in the order
// the children are moved: the list and the detail box share what the fixed rows leave of the
// height, 6 to 4. A client area too low for the fixed rows gives negative heights, kept as such.
std::vector<ChildPlacement> LayOutDialogRects(std::uint16_t width, std::uint16_t height,
                                              const CaptionMeasurements& measured);

// Keeps the window rectangle being dragged at least 360 x 200 pixels, moving the edge the user
// drags inward, or keeps the current rectangle when the control is not resizable. Always true:
// the sizing notification is handled.
bool LimitSizing(platform::ui::Rect& proposed, const platform::ui::Rect& current,
                 std::int32_t resizable);

// Column widths of the event list; the Event column fills what the other three leave.
struct EventColumnWidths {
  int no = 30;
  int time = 95;
  int date = 70;
  int event = 0;
  friend bool operator==(const EventColumnWidths&, const EventColumnWidths&) = default;
};

// The narrowest the "No." column is fitted to.
inline constexpr int kMinimumNumberColumnWidth = 30;

// The fitted widths for a list of that client width whose widest number text needs
// `numberTextWidth` pixels: the "No." column shows every number whole, and is never narrower than
// kMinimumNumberColumnWidth. A list narrower than the three other columns gives the Event column
// no width rather than a negative one.
EventColumnWidths FitEventColumnWidths(int listClientWidth, int numberTextWidth);

}  // namespace orvo
