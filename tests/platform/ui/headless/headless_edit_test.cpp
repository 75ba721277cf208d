#include "platform/ui/headless/headless_edit.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/ui/headless/headless_backend.h"
#include "tests/platform/ui/headless/headless_test_support.h"

namespace platform::ui {
namespace {

using testing::SampleTemplate;

class HeadlessEditTest : public ::testing::Test {
 protected:
  CHeadlessBackend backend;
  std::unique_ptr<CHeadlessDialog> dialog = backend.CreateHeadlessDialog(SampleTemplate(), nullptr);
  CHeadlessEdit* single = dialog->FindEdit(20);  // 60 x 22, no border, no bars
  CHeadlessEdit* detail = dialog->FindEdit(21);  // 288 x 65, border, vertical bar
};

TEST_F(HeadlessEditTest, StyleGivesTheLinesAndTheFirstBars) {
  EXPECT_FALSE(single->IsMultiLine());
  EXPECT_TRUE(detail->IsMultiLine());
  EXPECT_EQ(single->ScrollBarOf(ScrollBar::Vertical), ScrollBarState{});
  EXPECT_EQ(detail->ScrollBarOf(ScrollBar::Vertical), (ScrollBarState{true, 0, 0}));
  EXPECT_EQ(detail->ScrollBarOf(ScrollBar::Horizontal), ScrollBarState{});
  EXPECT_EQ(single->ClientSize(), (Size{60, 23}));  // 117 to 139.75, rounded to 140
}

TEST_F(HeadlessEditTest, ClientAreaLeavesOutBorderAndVisibleBars) {
  struct Case {
    bool vertical, horizontal;
    Size client;
  };
  const Case cases[] = {
      {false, false, {286, 63}},
      {true, false, {269, 63}},
      {false, true, {286, 46}},
      {true, true, {269, 46}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.vertical << c.horizontal);
    detail->ShowScrollBar(ScrollBar::Vertical, c.vertical);
    detail->ShowScrollBar(ScrollBar::Horizontal, c.horizontal);
    EXPECT_EQ(detail->ClientSize(), c.client);
  }
  detail->Move(Rect::FromXYWH(0, 0, 10, 10), true);
  EXPECT_EQ(detail->ClientSize(), (Size{0, 0}));
}

TEST_F(HeadlessEditTest, RangeShowsTheBarOnlyWhenLargerThanTheClientArea) {
  detail->ShowScrollBar(ScrollBar::Vertical, false);
  detail->SetScrollRange(ScrollBar::Vertical, 0, 64, true);  // client height 63
  EXPECT_EQ(detail->ScrollBarOf(ScrollBar::Vertical), (ScrollBarState{true, 0, 64}));
  detail->SetScrollRange(ScrollBar::Vertical, 0, 63, true);
  EXPECT_EQ(detail->ScrollBarOf(ScrollBar::Vertical), (ScrollBarState{false, 0, 63}));

  // The horizontal bar compares with the width left beside a visible vertical bar.
  detail->ShowScrollBar(ScrollBar::Vertical, true);
  detail->SetScrollRange(ScrollBar::Horizontal, 0, 270, true);
  EXPECT_TRUE(detail->ScrollBarOf(ScrollBar::Horizontal).visible);
  EXPECT_EQ(detail->ClientSize(), (Size{269, 46}));
  detail->SetScrollRange(ScrollBar::Horizontal, 0, 269, true);
  EXPECT_FALSE(detail->ScrollBarOf(ScrollBar::Horizontal).visible);
}

TEST_F(HeadlessEditTest, ClickGivesTheFocus) {
  ASSERT_TRUE(detail->Click());
  EXPECT_TRUE(detail->HasFocus());
  EXPECT_EQ(dialog->FocusedChild(), detail);
  single->SetFocus();
  EXPECT_FALSE(detail->HasFocus());
}

// The box's tab stops lie every 32 dialog units of its own font: 8 average character widths,
// the average taken over the 52 letters.
TEST_F(HeadlessEditTest, TabsReachTheTabStopsOfTheBoxsFont) {
  backend.SetTextMeasurer([](const LogicalFont* font, std::u16string_view text) {
    const int width = font && font->height == -20 ? 7 : 5;  // per code unit
    return Size{static_cast<int>(text.size()) * width, font && font->height == -20 ? 22 : 13};
  });
  const std::u16string text = u"OB:\t\t\t16# 01\r\nAdditional info:\t16# 0A\r\n\t\t";
  detail->SetText(text);
  const auto at = [&](std::u16string_view what) { return detail->CharacterPosition(static_cast<int>(text.find(what))); };
  // Average width 5: stops every 40 pixels. "OB:" is 15 wide: 40, 80, 120. "Additional info:" is
  // 80 wide, on a stop: the tab goes on to the next one.
  EXPECT_EQ(at(u"16# 01"), (Point{120, 0}));
  EXPECT_EQ(at(u"16# 0A"), (Point{120, 13}));
  EXPECT_EQ(at(u"B:"), (Point{5, 0}));
  EXPECT_EQ(detail->CharacterPosition(static_cast<int>(text.size()) - 1), (Point{40, 26}));
  EXPECT_EQ(detail->CharacterPosition(static_cast<int>(text.size())), std::nullopt);
  EXPECT_EQ(detail->CharacterPosition(-1), std::nullopt);

  // A wider font moves the stops with it: average width 7, stops every 56 pixels.
  LogicalFont wide;
  wide.height = -20;
  detail->SetFont(CreateFontIndirect(wide), true);
  EXPECT_EQ(at(u"16# 01"), (Point{168, 0}));
  EXPECT_EQ(at(u"16# 0A"), (Point{168, 22}));
}

}  // namespace
}  // namespace platform::ui
