/*
 * Checks the wrappers through which code reaches the child controls of a dialog. A wrapper starts
 * unbound, is tied to a child by Bind with a dialog and a control ID, and lets go of it with
 * Unbind. The first test calls the wrappers without any child; the second compares what goes
 * through a bound wrapper with what the headless dialog's own child then reports.
 */
#include "platform/ui/child_wrappers.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/ui/headless/headless_backend.h"
#include "platform/ui/headless/headless_button.h"
#include "platform/ui/headless/headless_edit.h"
#include "platform/ui/headless/headless_list_view.h"
#include "tests/platform/ui/headless/headless_test_support.h"

namespace platform::ui {
namespace {

TEST(ChildWrappersTest, UnboundWrappersDoNothingAndAnswerAsEmptyControls) {
  CListViewWrapper list;
  CEditWrapper edit;
  CButtonWrapper button;
  // Passed to SetFont and SetHeaderFont below, so the nullptr that GetFont and HeaderFont answer
  // shows that an unbound wrapper keeps nothing.
  const FontHandle font = CreateFontIndirect(LogicalFont{.height = -11, .faceName = u"MS Sans Serif"});

  // The casts give the braced list one element type; three different wrapper types would not
  // deduce one.
  for (CChildWindow* wrapper : {static_cast<CChildWindow*>(&list), static_cast<CChildWindow*>(&edit),
                                static_cast<CChildWindow*>(&button)}) {
    wrapper->SetText(u"text");
    wrapper->SetFont(font);
    wrapper->Enable(true);
    wrapper->Show(true);
    wrapper->Move(Rect::FromXYWH(1, 2, 3, 4));
    wrapper->RedrawNow();
    wrapper->SetFocus();
    EXPECT_FALSE(wrapper->IsBound());
    EXPECT_EQ(wrapper->Window(), nullptr);
    EXPECT_EQ(wrapper->Text(), u"");
    EXPECT_EQ(wrapper->GetFont(), nullptr);
    EXPECT_FALSE(wrapper->IsEnabled());
    EXPECT_FALSE(wrapper->IsVisible());
    EXPECT_EQ(wrapper->ClientSize(), Size{});
    EXPECT_EQ(wrapper->SendMessage(SizeMessage(1, 1)), 0);
    EXPECT_EQ(wrapper->GetDrawingSurface(), nullptr);
  }

  list.InsertColumn(0, ListColumn{u"No.", ColumnAlignment::Center, 30});
  list.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
  list.SetHeaderFont(font);
  list.SortItems([](std::uintptr_t, std::uintptr_t) { return 0; });
  EXPECT_EQ(list.List(), nullptr);
  EXPECT_EQ(list.ColumnCount(), 0);
  // An unbound list answers -1 where a row number is expected, since 0 would name the first row.
  EXPECT_EQ(list.InsertItem(0, u"1"), -1);
  EXPECT_EQ(list.ItemCount(), 0);
  EXPECT_EQ(list.ItemText(0, 0), u"");
  EXPECT_EQ(list.ItemData(0), 0u);
  EXPECT_EQ(list.ItemState(0, LVIS_SELECTED), 0u);
  EXPECT_EQ(list.SelectionMark(), -1);
  EXPECT_EQ(list.ItemRect(0), std::nullopt);
  EXPECT_EQ(list.HeaderFont(), nullptr);

  edit.ShowScrollBar(ScrollBar::Vertical, true);
  edit.SetScrollRange(ScrollBar::Vertical, 0, 100);
  EXPECT_EQ(edit.Edit(), nullptr);

  button.SetCheck(CheckState::Checked);
  button.SetImage(Image{1, 1, {0}});
  // The check state set just above is not remembered for a later Bind.
  EXPECT_EQ(button.Check(), CheckState::Unchecked);
}

TEST(ChildWrappersTest, BoundWrappersReachTheirChildUntilUnbound) {
  CHeadlessBackend backend;
  auto dialog = backend.CreateHeadlessDialog(testing::SampleTemplate(), nullptr);
  CListViewWrapper list;
  CEditWrapper edit;
  CButtonWrapper check;
  CButtonWrapper missing;
  list.Bind(*dialog, 10);
  edit.Bind(*dialog, 21);
  check.Bind(*dialog, 42);
  // No child has this ID, so Bind leaves the wrapper unbound.
  missing.Bind(*dialog, 999);
  EXPECT_FALSE(missing.IsBound());

  EXPECT_EQ(list.InsertItem(0, u"1"), 0);
  EXPECT_EQ(dialog->FindListView(10)->ItemCount(), 1);
  edit.SetScrollRange(ScrollBar::Vertical, 0, 1000);
  // Setting a range is enough to make the bar visible; ShowScrollBar was not called.
  EXPECT_TRUE(dialog->FindEdit(21)->ScrollBarOf(ScrollBar::Vertical).visible);
  check.SetCheck(CheckState::Indeterminate);
  EXPECT_EQ(dialog->FindButton(42)->Check(), CheckState::Indeterminate);

  // A wrapper bound to a child of another kind has none of the kind's operations.
  CListViewWrapper notAList;
  notAList.Bind(*dialog, 42);
  EXPECT_TRUE(notAList.IsBound());
  EXPECT_EQ(notAList.List(), nullptr);
  EXPECT_EQ(notAList.Text(), u"&Time");

  list.Unbind();
  // The insertion is refused after Unbind, and the child keeps the one row it got while bound.
  EXPECT_EQ(list.InsertItem(0, u"2"), -1);
  EXPECT_EQ(dialog->FindListView(10)->ItemCount(), 1);

  // Once the window is destroyed no child can be bound.
  dialog->Destroy();
  list.Bind(*dialog, 10);
  EXPECT_FALSE(list.IsBound());
}

}  // namespace
}  // namespace platform::ui
