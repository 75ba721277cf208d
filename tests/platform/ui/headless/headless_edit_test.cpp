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

}  // namespace
}  // namespace platform::ui
