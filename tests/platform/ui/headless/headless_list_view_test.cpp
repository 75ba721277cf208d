/*
 * Drives a headless list view as a user or a program would and checks the row states, the
 * selection mark and the notifications that follow. The fixture puts list 10 of the sample dialog
 * under a recording handler and fills it with two columns and four rows. Clicks, keys and state
 * calls make the list notify the dialog, whose handler stores each message for the test to
 * compare. Those records pile up until TakeChanges clears them, so a test that checks several
 * steps must drain them in between.
 */
#include "platform/ui/headless/headless_list_view.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/headless/headless_backend.h"
#include "tests/platform/ui/headless/headless_test_support.h"

namespace platform::ui {
namespace {

using testing::CRecordingHandler;
using testing::SampleTemplate;

constexpr std::uint32_t kSelFocus = LVIS_SELECTED | LVIS_FOCUSED;

// One LVN_ITEMCHANGED reduced to its row and state bits. Initialisers give the new state before
// the old one, and comparing vectors of these also checks the order of the notifications.
struct Change {
  int row;
  std::uint32_t newState;
  std::uint32_t oldState;
  friend bool operator==(const Change&, const Change&) = default;
};

class HeadlessListViewTest : public ::testing::Test {
 protected:
  HeadlessListViewTest() : dialog(backend.CreateHeadlessDialog(SampleTemplate(), nullptr)) {
    dialog->SetMessageHandler(&handler);
    list = dialog->FindListView(10);
    list->InsertColumn(0, ListColumn{u"No.", ColumnAlignment::Center, 30});
    list->InsertColumn(1, ListColumn{u"Event", ColumnAlignment::Left, 190});
    for (int i = 0; i < 4; ++i) {
      list->InsertItem(i, std::u16string(1, static_cast<char16_t>(u'1' + i)));
      list->SetItemData(i, static_cast<std::uintptr_t>(i + 1));
    }
  }

  // The LVN_ITEMCHANGED notifications seen so far, then forgets everything seen.
  std::vector<Change> TakeChanges() {
    std::vector<Change> changes;
    for (const auto& seen : handler.OfCode(WM_NOTIFY)) {
      // Other notifications, such as NM_CLICK, are skipped here but still thrown away by the clear
      // below.
      if (seen.notify->code != LVN_ITEMCHANGED) continue;
      EXPECT_EQ(seen.notify->idFrom, 10);
      EXPECT_EQ(seen.notify->changed, LVIF_STATE);
      changes.push_back(Change{seen.notify->item, seen.notify->newState, seen.notify->oldState});
    }
    handler.messages.clear();
    return changes;
  }

  // Unlike TakeChanges this leaves the record as it is, so a test can go on to look at the same
  // messages in detail.
  std::vector<int> NotifyCodes() const {
    std::vector<int> codes;
    for (const auto& seen : handler.OfCode(WM_NOTIFY)) codes.push_back(seen.notify->code);
    return codes;
  }

  // Declaration order matters: the dialog is created from the backend and is given a pointer to
  // the handler, so both come first and are destroyed after it.
  CHeadlessBackend backend;
  CRecordingHandler handler;
  std::unique_ptr<CHeadlessDialog> dialog;
  CHeadlessListView* list = nullptr;
};

TEST_F(HeadlessListViewTest, RowsLieBelowTheHeaderAcrossTheClientWidth) {
  // The list is 288 x 104 pixels with a one-pixel border.
  EXPECT_EQ(list->ClientSize(), (Size{286, 102}));
  // Rows are 16 high and start below a 20 pixel header, so row 3 has its top at 20 + 3 * 16 = 68.
  EXPECT_EQ(list->ItemRect(0), Rect::FromXYWH(0, 20, 286, 16));
  EXPECT_EQ(list->ItemRect(3), Rect::FromXYWH(0, 68, 286, 16));
  EXPECT_EQ(list->ItemRect(4), std::nullopt);
  EXPECT_EQ(list->ItemRect(-1), std::nullopt);

  struct Case {
    Point point;
    int row;
  };
  // Right and bottom edges are exclusive: row 3 covers y 68 to 83, so 84 misses, and with a client
  // width of 286 the last x that hits is 285.
  const Case cases[] = {{{0, 20}, 0}, {{285, 35}, 0}, {{5, 36}, 1}, {{5, 83}, 3}, {{5, 84}, -1},
                        {{5, 19}, -1}, {{-1, 25}, -1}, {{286, 25}, -1}};
  for (const Case& c : cases) EXPECT_EQ(list->HitTest(c.point), c.row) << c.point.x << "," << c.point.y;

  // Rows below the visible area have rectangles there but are not hit.
  for (int i = 4; i < 8; ++i) list->InsertItem(i, u"more");
  EXPECT_EQ(list->ItemRect(6), Rect::FromXYWH(0, 116, 286, 16));
  // The client area ends at y 102, which cuts row 5 (100 to 115) short: 101 still hits it, 102
  // does not.
  EXPECT_EQ(list->HitTest(Point{5, 101}), 5);
  EXPECT_EQ(list->HitTest(Point{5, 102}), -1);
  EXPECT_EQ(list->HitTest(Point{5, 120}), -1);
}

TEST_F(HeadlessListViewTest, ClickSelectsFocusesMarksAndNotifies) {
  ASSERT_TRUE(list->ClickRow(1));
  EXPECT_EQ(TakeChanges(), (std::vector<Change>{{1, kSelFocus, 0}}));
  EXPECT_EQ(list->SelectionMark(), 1);
  EXPECT_TRUE(list->HasFocus());

  ASSERT_TRUE(list->ClickRow(3));
  // The row that loses the selection is reported before the row that gains it.
  EXPECT_EQ(TakeChanges(), (std::vector<Change>{{1, 0, kSelFocus}, {3, kSelFocus, 0}}));
  EXPECT_EQ(list->SelectedRows(), std::vector<int>{3});
  EXPECT_EQ(list->FocusedRow(), 3);

  // The same row again changes no state.
  ASSERT_TRUE(list->ClickRow(3));
  EXPECT_TRUE(TakeChanges().empty());
}

TEST_F(HeadlessListViewTest, FullClickNotifiesNmClickAfterTheStateChange) {
  list->ClickRow(2);
  EXPECT_EQ(NotifyCodes(), (std::vector<int>{LVN_ITEMCHANGED, NM_CLICK}));
  const auto click = handler.OfCode(WM_NOTIFY).back();
  EXPECT_EQ(click.notify->idFrom, 10);
  EXPECT_EQ(click.notify->item, 2);
  // Row 2 starts at 20 + 2 * 16 = 52; ClickRow presses two pixels inside the row's top left
  // corner, hence y 54.
  EXPECT_EQ(click.notify->point, (Point{2, 54}));
  EXPECT_EQ(LoWord(click.message.wParam), 10);
}

TEST_F(HeadlessListViewTest, PressWithoutReleaseSelectsButDoesNotClick) {
  const Rect first = *list->ItemRect(0);
  // Sending only the button-down message shows that selection and mark change on the press, while
  // NM_CLICK needs the release too.
  list->SendMessage(LeftButtonDownMessage(Point{first.left + 2, first.top + 2}));
  EXPECT_EQ(NotifyCodes(), std::vector<int>{LVN_ITEMCHANGED});
  EXPECT_EQ(list->SelectionMark(), 0);
}

TEST_F(HeadlessListViewTest, HandlerOfTheChangeAlreadySeesTheNewMark) {
  std::vector<int> marks;
  // Returning nullopt leaves the message unanswered; the handler only samples the mark at the
  // moment of the notification.
  handler.reply = [&](const Message& message) -> std::optional<LResult> {
    if (message.code == WM_NOTIFY && message.notify->code == LVN_ITEMCHANGED) marks.push_back(list->SelectionMark());
    return std::nullopt;
  };
  list->ClickRow(0);
  list->PressKey(VK_DOWN);
  // The click gives one change with mark 0. The key gives two, row 0 losing and row 1 gaining, and
  // both see mark 1, so the mark moves before the first of them is sent.
  EXPECT_EQ(marks, (std::vector<int>{0, 1, 1}));
}

TEST_F(HeadlessListViewTest, ClickBelowTheRowsClearsTheSelectionButKeepsTheMark) {
  list->ClickRow(1);
  TakeChanges();
  // Four rows end at y 84 and the client area at 102, so y 95 is inside the list but on no row.
  ASSERT_TRUE(list->ClickAt(Point{5, 95}));
  // Only the selected bit goes; the row keeps the focus.
  EXPECT_EQ(TakeChanges(), (std::vector<Change>{{1, LVIS_FOCUSED, kSelFocus}}));
  EXPECT_EQ(list->SelectionMark(), 1);
}

TEST_F(HeadlessListViewTest, UpAndDownMoveSelectionAndFocus) {
  struct Case {
    int focusedBefore;  // -1: no row focused
    int key;
    int selectedAfter;
  };
  // Without a focused row either key goes to row 0. At the first and last row the key has nowhere
  // to go and the row stays selected.
  const Case cases[] = {{-1, VK_DOWN, 0}, {-1, VK_UP, 0}, {0, VK_DOWN, 1}, {2, VK_UP, 1},
                        {3, VK_DOWN, 3},  {0, VK_UP, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.focusedBefore << " key " << c.key);
    // Row -1 addresses all rows, so this wipes what the previous case left behind.
    list->SetItemState(-1, 0, kSelFocus);
    list->SetSelectionMark(-1);
    if (c.focusedBefore >= 0) list->SetItemState(c.focusedBefore, kSelFocus, kSelFocus);
    // Drops the notifications caused by the setup, so that what follows comes from the key alone.
    TakeChanges();
    ASSERT_TRUE(list->PressKey(c.key));
    EXPECT_EQ(list->SelectedRows(), std::vector<int>{c.selectedAfter});
    EXPECT_EQ(list->FocusedRow(), c.selectedAfter);
    EXPECT_EQ(list->SelectionMark(), c.selectedAfter);
    const std::vector<Change> changes = TakeChanges();
    if (c.focusedBefore == c.selectedAfter) {
      EXPECT_TRUE(changes.empty());
    } else {
      ASSERT_FALSE(changes.empty());
      // Only the last change is compared, because the row that was focused before may report its
      // loss first.
      EXPECT_EQ(changes.back(), (Change{c.selectedAfter, kSelFocus, 0}));
    }
  }
}

TEST_F(HeadlessListViewTest, HeaderClickNotifiesFromControlZeroWithTheColumn) {
  ASSERT_TRUE(list->ClickHeader(1));
  const auto notes = handler.OfCode(WM_NOTIFY);
  ASSERT_EQ(notes.size(), 1u);
  // The header notifies under its own id, 0, and not under the list's id 10; a handler must not
  // look for the list's id here.
  EXPECT_EQ(notes[0].notify->idFrom, 0);
  EXPECT_EQ(notes[0].notify->code, HDN_ITEMCLICKW);
  EXPECT_EQ(notes[0].notify->item, 1);
  // There are only columns 0 and 1. The refused click sends nothing, which the message count of 2
  // below confirms.
  EXPECT_FALSE(list->ClickHeader(2));
  // The click mouse-activates the dialog first.
  ASSERT_EQ(handler.messages.size(), 2u);
  EXPECT_EQ(handler.messages[0].message.code, WM_MOUSEACTIVATE);
}

TEST_F(HeadlessListViewTest, DisabledListIgnoresClicksKeysAndSentPresses) {
  list->Enable(false);
  EXPECT_FALSE(list->ClickRow(0));
  EXPECT_FALSE(list->PressKey(VK_DOWN));
  EXPECT_FALSE(list->ClickHeader(0));
  // This press bypasses the click helpers and would land on row 0, which covers y 20 to 35, so the
  // list itself has to ignore it while disabled.
  list->SendMessage(LeftButtonDownMessage(Point{2, 22}));
  EXPECT_TRUE(handler.messages.empty());
  EXPECT_EQ(list->SelectionMark(), -1);
  EXPECT_TRUE(list->SelectedRows().empty());
}

TEST_F(HeadlessListViewTest, SetItemStateNotifiesAndKeepsOneFocusAndOneSelection) {
  list->SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
  EXPECT_EQ(TakeChanges(), (std::vector<Change>{{0, LVIS_SELECTED, 0}}));
  list->SetItemState(2, kSelFocus, kSelFocus);
  // Selecting another row takes the selection from row 0 even when a program asks for it, as the
  // list allows one selected row.
  EXPECT_EQ(TakeChanges(), (std::vector<Change>{{0, 0, LVIS_SELECTED}, {2, kSelFocus, 0}}));
  list->SetItemState(2, kSelFocus, kSelFocus);
  EXPECT_TRUE(TakeChanges().empty());
  EXPECT_EQ(list->ItemState(2, LVIS_FOCUSED), LVIS_FOCUSED);
  EXPECT_EQ(list->SelectionMark(), -1);  // only a user's selection moves the mark

  list->SetItemState(-1, 0, LVIS_SELECTED);
  EXPECT_EQ(TakeChanges(), (std::vector<Change>{{2, LVIS_FOCUSED, kSelFocus}}));
}

TEST_F(HeadlessListViewTest, HandlerThatEmptiesTheListDuringAChangeIsSafe) {
  list->ClickRow(0);
  handler.reply = [&](const Message& message) -> std::optional<LResult> {
    if (message.code == WM_NOTIFY && message.notify->code == LVN_ITEMCHANGED) list->DeleteAllItems();
    return std::nullopt;
  };
  // The first change reported here is row 0 losing its state, so the rows are gone before the
  // click has finished with row 2. The list must come out empty with no mark.
  list->ClickRow(2);
  EXPECT_EQ(list->ItemCount(), 0);
  EXPECT_EQ(list->SelectionMark(), -1);
}

TEST_F(HeadlessListViewTest, ColumnsTextsAndInsertion) {
  EXPECT_EQ(list->ColumnCount(), 2);
  // An index past the end appends, so the column becomes number 2.
  list->InsertColumn(7, ListColumn{u"Date", ColumnAlignment::Center, 70});
  EXPECT_EQ(list->Column(2).caption, u"Date");
  list->SetColumnCaption(2, u"Datum");
  list->SetColumnWidth(2, -5);
  EXPECT_EQ(list->Column(2), (ListColumn{u"Datum", ColumnAlignment::Center, -5}));
  EXPECT_EQ(list->Column(9), ListColumn{});

  list->SetItemText(1, 1, u"Start");
  // Text for a column that does not exist is dropped, and reading it back gives an empty string.
  list->SetItemText(1, 5, u"no such column");
  EXPECT_EQ(list->ItemText(1, 0), u"2");
  EXPECT_EQ(list->ItemText(1, 1), u"Start");
  EXPECT_EQ(list->ItemText(1, 5), u"");
  // Deleting a column shifts the texts of later columns down with it, so "Start" moves from column
  // 1 to 0.
  list->DeleteColumn(0);
  EXPECT_EQ(list->ItemText(1, 0), u"Start");

  list->ClickRow(2);
  EXPECT_EQ(list->InsertItem(0, u"new"), 0);
  // Inserting above the marked row moves the mark from 2 to 3, so it stays on the same row.
  EXPECT_EQ(list->SelectionMark(), 3);
  // An index past the end is cut to the row count, here 5; a negative index is refused with -1.
  EXPECT_EQ(list->InsertItem(99, u"last"), 5);
  EXPECT_EQ(list->InsertItem(-1, u"none"), -1);
  list->DeleteAllItems();
  EXPECT_EQ(list->ItemCount(), 0);
  EXPECT_EQ(list->SelectionMark(), -1);
}

TEST_F(HeadlessListViewTest, FontOfTheListAlsoSetsTheHeaderButNotTheOtherWayRound) {
  const FontHandle rows = CreateFontIndirect(LogicalFont{.height = -12, .faceName = u"MS UI Gothic"});
  const FontHandle header = CreateFontIndirect(LogicalFont{.height = -11, .faceName = u"MS Sans Serif"});
  list->SetFont(rows, true);
  EXPECT_EQ(list->GetFont(), rows);
  EXPECT_EQ(list->HeaderFont(), rows);
  list->SetHeaderFont(header, true);
  EXPECT_EQ(list->GetFont(), rows);
  EXPECT_EQ(list->HeaderFont(), header);
}

TEST_F(HeadlessListViewTest, ExtendedStyleChangesTheMaskedBits) {
  // A mask of 0 means that all bits are set from the value.
  list->SetExtendedStyle(0, 0x11);
  EXPECT_EQ(list->ExtendedStyle(), 0x11u);
  list->SetExtendedStyle(0x10 | LVS_EX_FULLROWSELECT, LVS_EX_FULLROWSELECT);
  EXPECT_EQ(list->ExtendedStyle(), 0x01u | LVS_EX_FULLROWSELECT);
}

TEST_F(HeadlessListViewTest, SortIsStableOverAHundredThousandRowsAndStatesTravel) {
  list->DeleteAllItems();
  constexpr int kRows = 100000;
  constexpr int kKeys = 7;
  // Item data: key in the high part, original position in the low part.
  for (int i = 0; i < kRows; ++i) {
    list->InsertItem(i, std::u16string());
    // The position fits the low 20 bits, since 100000 is below 1048576. Keys repeat as 0, 3, 6, 2,
    // 5, 1, 4, so neighbours start out of order and each key has many ties.
    list->SetItemData(i, static_cast<std::uintptr_t>((((i * 31) % kKeys) << 20) | i));
  }
  // A row far out of view is scrolled into view before the click, as a user would scroll.
  ASSERT_TRUE(list->ClickRow(kRows - 1));
  EXPECT_EQ(list->SelectionMark(), kRows - 1);
  const int markedOriginal = 1500;
  ASSERT_TRUE(list->ClickRow(markedOriginal));
  EXPECT_EQ(list->SelectedRows(), std::vector<int>{markedOriginal});
  const auto key = [](std::uintptr_t data) { return static_cast<int>(data >> 20); };
  list->SortItems([&](std::uintptr_t a, std::uintptr_t b) { return key(b) - key(a); });  // descending keys

  ASSERT_EQ(list->ItemCount(), kRows);
  for (int i = 1; i < kRows; ++i) {
    const std::uintptr_t before = list->ItemData(i - 1);
    const std::uintptr_t after = list->ItemData(i);
    ASSERT_GE(key(before), key(after)) << i;
    if (key(before) == key(after)) {
      // Rows with equal keys must keep their original order, so the positions in the low bits have
      // to rise.
      ASSERT_LT(before & 0xFFFFF, after & 0xFFFFF) << i;
    }
  }
  // The mark follows its row. Original row 1500 has key 6, the highest, and 214 rows with that key
  // precede it, so it ends up at index 214.
  const int mark = list->SelectionMark();
  EXPECT_EQ(list->ItemData(mark) & 0xFFFFF, static_cast<std::uintptr_t>(markedOriginal));
  EXPECT_EQ(list->SelectedRows(), std::vector<int>{mark});
  const Rect shown = *list->ItemRect(markedOriginal);
  // Sorting leaves the scroll position alone: index 1500 is still in view from the click, though
  // another row now occupies it.
  EXPECT_EQ(list->HitTest(Point{shown.left + 2, shown.top + 2}), markedOriginal);
}

}  // namespace
}  // namespace platform::ui
