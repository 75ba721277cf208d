/*
 * Checks the arithmetic behind the dialog's layout with plain numbers, without any window. Caption
 * measures become child widths, the widths and the client size become a list of placements, and
 * two further rules limit the dragging of the dialog's edges and share out the list's columns. The
 * placements come in a fixed order, which the first layout test pins down; the later ones pick
 * children by their index in it.
 */
#include "dialog/rules/dialog_layout.h"
#include "interfaces/dialog_control_ids.h"

#include <gtest/gtest.h>

#include <ostream>

// Lets failures show a rectangle by its edges; found by argument-dependent lookup.
namespace platform::ui {
std::ostream& operator<<(std::ostream& out, const Rect& r) {
  return out << '(' << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ')';
}
}  // namespace platform::ui

namespace orvo {
namespace {

using platform::ui::Rect;

// Widths before the additions of their kind, as MeasureCaption returns them.
constexpr CaptionMeasurements kMeasured{80, 40, 30, 20, 18, 200, 60, 30, 10, 20};

TEST(CaptionWidths, AddTheMarginsOfTheirKind) {
  // 50 less twice 10 gives 30. On top of that a label adds 5, a radio button 25, a check box 30
  // and a button 20, but a button is at least 75 wide: 30 + 20 = 50 becomes 75, while 80 + 20 =
  // 100 stays.
  const int small = MeasuredCaptionWidth(50, 10);
  EXPECT_EQ(small, 30);
  EXPECT_EQ(LabelWidth(small), 35);
  EXPECT_EQ(RadioWidth(small), 55);
  EXPECT_EQ(CheckBoxWidth(small), 60);
  EXPECT_EQ(ButtonWidth(small), 75);
  EXPECT_EQ(ButtonWidth(MeasuredCaptionWidth(100, 10)), 100);
  EXPECT_EQ(ButtonWidth(MeasuredCaptionWidth(0, 0)), 75);
  EXPECT_EQ(LabelWidth(MeasuredCaptionWidth(0, 0)), 5);
  EXPECT_EQ(ButtonWidth(kCaptionWidthWithoutSurface), 110);
}

// In the left-hand rows a child starts 5 pixels after the one before: the details label is 80 + 5
// = 85 wide, so the position box starts at 5 + 85 + 5 = 95. The right-hand children are placed
// backwards from 590: Help on Event is 60 + 20 = 80 wide and starts at 510, so the check box ends
// at 485 and, being 230 wide, starts at 255.
TEST(LayOutDialogRects, PlacesEveryChildInMovingOrder) {
  struct Expected {
    int id, x, y, width, height;
  };
  // 600 x 407: A = 300 splits into a list of 180 and a detail box of 120.
  const Expected expected[] = {
      {control_ids::kCloseButton, 580, 2, 15, 14},      {control_ids::kEventList, 5, 18, 590, 180},
      {control_ids::kDetailsLabel, 5, 203, 85, 14},     {control_ids::kPositionBox, 95, 203, 100, 14},
      {control_ids::kEventIdLabel, 200, 203, 45, 14},   {control_ids::kEventIdBox, 250, 203, 100, 14},
      {control_ids::kDetailBox, 5, 222, 590, 120},      {control_ids::kFormatLabel, 5, 347, 35, 14},
      {control_ids::kTextRadio, 45, 347, 45, 14},       {control_ids::kHexRadio, 95, 347, 43, 14},
      {control_ids::kTimeDiffCheck, 255, 347, 230, 14}, {control_ids::kEventHelpButton, 510, 347, 80, 25},
      {control_ids::kUpdateButton, 5, 377, 75, 25},     {control_ids::kSaveButton, 85, 377, 75, 25},
      {control_ids::kHelpButton, 515, 377, 75, 25},
  };
  const std::vector<ChildPlacement> placed = LayOutDialogRects(600, 407, kMeasured);
  // Has to stop the test on a mismatch, since the loop indexes both arrays with the same i.
  ASSERT_EQ(placed.size(), std::size(expected));
  for (std::size_t i = 0; i < placed.size(); ++i) {
    const Expected& e = expected[i];
    EXPECT_EQ(placed[i].id, e.id) << i;
    EXPECT_EQ(placed[i].rect, Rect::FromXYWH(e.x, e.y, e.width, e.height)) << e.id;
  }
  // States the list by its edges, 5 + 590 and 18 + 180, so that this check does not depend on
  // FromXYWH.
  EXPECT_EQ(placed[1].rect, (Rect{5, 18, 595, 198}));
  // Help on Event and Help share their right edge; the check box ends 25 pixels before.
  EXPECT_EQ(placed[11].rect.right, 590);
  EXPECT_EQ(placed[14].rect.right, 590);
  EXPECT_EQ(placed[10].rect.right, placed[11].rect.left - 25);
}

// The height to share is the client height less 107. For 500 that is 393: 235.8 and 157.2 are cut
// to 235 and 157. For 100 it is -7, and -4.2 and -2.8 become -4 and -2, which rounding down would
// not give.
TEST(LayOutDialogRects, SplitsTheHeightSixToFourCuttingTowardZero) {
  struct Split {
    std::uint16_t height;
    int listHeight, detailHeight;
  };
  const Split cases[] = {
      {407, 180, 120},
      {500, 235, 157},  // A = 393: the two parts add up to one less
      {110, 1, 1},
      {107, 0, 0},
      {100, -4, -2},  // too low for the fixed rows: negative heights pass as they are
      {0, -64, -42},
  };
  for (const Split& c : cases) {
    const std::vector<ChildPlacement> placed = LayOutDialogRects(600, c.height, kMeasured);
    const int split = c.listHeight + c.detailHeight;
    EXPECT_EQ(placed[1].rect, Rect::FromXYWH(5, 18, 590, c.listHeight)) << c.height;
    EXPECT_EQ(placed[2].rect.top, c.listHeight + 23) << c.height;
    EXPECT_EQ(placed[6].rect, Rect::FromXYWH(5, c.listHeight + 42, 590, c.detailHeight))
        << c.height;
    // The lower rows hang on the sum of the two cut heights, so at 500 they start from 392, not
    // 393.
    EXPECT_EQ(placed[7].rect.top, split + 47) << c.height;
    EXPECT_EQ(placed[12].rect.top, split + 77) << c.height;
  }
}

TEST(LayOutDialogRects, TakesTheClientSizeAsUnsigned16Bits) {
  // Read as a signed 16-bit number this size would be -1 and the children would land left of the
  // dialog.
  const std::vector<ChildPlacement> placed = LayOutDialogRects(65535, 65535, kMeasured);
  EXPECT_EQ(placed[0].rect, Rect::FromXYWH(65515, 2, 15, 14));
  EXPECT_EQ(placed[1].rect.Height(), static_cast<int>(0.6 * (65535 - 107)));
}

struct Sizing {
  Rect proposed;
  Rect expected;
};

TEST(LimitSizing, KeepsTheMinimumByMovingTheEdgeDraggedInward) {
  const Rect current{100, 100, 600, 400};
  // The minimum is 360 x 200. Dragging the left edge from 100 to 300 leaves a width of 300, so
  // left goes back to 600 - 360 = 240 while right stays at 600. Dragging a corner corrects both
  // directions at once.
  const Sizing cases[] = {
      {{300, 100, 600, 400}, {240, 100, 600, 400}},
      {{100, 100, 400, 400}, {100, 100, 460, 400}},
      {{100, 100, 600, 250}, {100, 100, 600, 300}},
      {{100, 300, 600, 400}, {100, 200, 600, 400}},
      {{300, 300, 600, 400}, {240, 200, 600, 400}},
      {{100, 100, 460, 300}, {100, 100, 460, 300}},  // exactly the minimum
      {{50, 50, 700, 500}, {50, 50, 700, 500}},
  };
  for (const Sizing& c : cases) {
    Rect rect = c.proposed;
    EXPECT_TRUE(LimitSizing(rect, current, 1));
    EXPECT_EQ(rect, c.expected) << c.proposed;
  }
}

TEST(LimitSizing, LeavesASmallRectangleWhoseEdgesDidNotMoveInward) {
  const Rect current{100, 100, 300, 250};
  Rect rect{100, 100, 300, 250};
  EXPECT_TRUE(LimitSizing(rect, current, 1));
  EXPECT_EQ(rect, current);
  // Still under the minimum at 230 x 170, but every edge moved outward, so nothing is corrected.
  // The last argument of -1 shows that any value other than 0 may count as resizable, not just 1.
  rect = {80, 90, 310, 260};
  EXPECT_TRUE(LimitSizing(rect, current, -1));
  EXPECT_EQ(rect, (Rect{80, 90, 310, 260}));
}

TEST(LimitSizing, KeepsTheCurrentRectangleWhenNotResizable) {
  const Rect current{100, 100, 600, 400};
  for (const Rect proposed : {Rect{300, 100, 600, 400}, Rect{0, 0, 2000, 1500}, current}) {
    Rect rect = proposed;
    // With 0 the proposal is replaced by the current rectangle, whether it is smaller, larger or
    // the same.
    EXPECT_TRUE(LimitSizing(rect, current, 0));
    EXPECT_EQ(rect, current) << proposed;
  }
}

TEST(FitEventColumnWidths, GivesTheEventColumnTheRestButNeverLessThanNothing) {
  // The other columns take 30 + 95 + 70 = 195, so 590 leaves 395, 196 leaves 1, and anything
  // narrower leaves 0 instead of a negative width.
  const std::pair<int, int> cases[] = {{590, 395}, {196, 1}, {195, 0}, {100, 0}, {0, 0}};
  for (const auto& [listWidth, eventWidth] : cases) {
    EXPECT_EQ(FitEventColumnWidths(listWidth, 0), (EventColumnWidths{30, 95, 70, eventWidth}))
        << listWidth;
  }
}

TEST(FitEventColumnWidths, TheNumberColumnFitsTheWidestNumberButNeverNarrowerThan30) {
  struct Case {
    int listWidth;
    int numberWidth;
    EventColumnWidths expected;
  };
  // A number 47 wide leaves 590 - 47 - 165 = 378. In a list of 200 the rest would be -12 and
  // becomes 0, while the other columns keep their widths.
  const Case cases[] = {
      {590, 0, {30, 95, 70, 395}},    // an empty list
      {590, 24, {30, 95, 70, 395}},   // "40" fits in 30
      {590, 30, {30, 95, 70, 395}},
      {590, 31, {31, 95, 70, 394}},   // one pixel more is taken from the Event column
      {590, 47, {47, 95, 70, 378}},   // "99999"
      {200, 47, {47, 95, 70, 0}},     // nothing left for the Event column
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FitEventColumnWidths(c.listWidth, c.numberWidth), c.expected) << c.listWidth << " " << c.numberWidth;
  }
}

}  // namespace
}  // namespace orvo
