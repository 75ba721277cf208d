/*
 * Drives two list views of the sample dialog through the same scenarios on each backend and
 * compares what their owner is told with the state the lists end in. Input goes in through the
 * driver or as a sent message, the list notifies the dialog's handler, and TakeNotes hands over
 * the notes gathered since it was last called. A scenario therefore has to take the notes of its
 * own setup before the step it checks. Selection, focus and selection mark are checked separately,
 * because they can sit on different rows.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "tests/platform/ui/conformance/conformance_backends.h"

namespace platform::ui::conformance {
namespace {

// Both bits together: a click or a moving key gives them to a row in one change, so the tests
// expect one note and not two.
constexpr std::uint32_t kSelectedFocused = LVIS_SELECTED | LVIS_FOCUSED;
constexpr int kList = 10;      // single selection
constexpr int kManyList = 11;  // selects many rows

// The new state comes before the old one: Changed(1, kSelectedFocused, 0) is row 1 going from no
// state to both.
Note Changed(int row, std::uint32_t newState, std::uint32_t oldState) {
  return Note{LVN_ITEMCHANGED, row, newState, oldState};
}
// Row -1 stands for a click that hit no row.
Note Clicked(int row) { return Note{NM_CLICK, row, 0, 0}; }

using Notes = std::vector<Note>;

// Starts each test with both lists holding two columns and no rows, so a test adds just the rows
// it needs.
template <typename Driver>
class ListConformanceTest : public ConformanceTest<Driver> {
 protected:
  // The base class already has the dialog up at this point, since the children are looked up here.
  ListConformanceTest() {
    list = ListOf(kList);
    manyList = ListOf(kManyList);
  }

  // The ID must name a list view of the dialog: the results of both lookups are used unchecked.
  IListView* ListOf(ControlId id) {
    IListView* found = this->dialog.Child(id)->AsListView();
    const ListColumn columns[] = {{u"No.", ColumnAlignment::Center, 30}, {u"Event", ColumnAlignment::Left, 190}};
    // The index is also the place of insertion, so "No." becomes column 0 and "Event" column 1.
    for (int c = 0; c < 2; ++c) found->InsertColumn(c, columns[c]);
    found->SetExtendedStyle(0, LVS_EX_FULLROWSELECT);
    return found;
  }

  // Rows "ra", "rb", ... with item data 1, 2, ...
  static void AddRows(IListView& target, int count) {
    // Appends behind the rows already there, but names and data start again at "ra" and 1 on each
    // call. With 40 rows the letters run on past 'z'; tests that read names back use a few rows
    // only.
    for (int r = 0; r < count; ++r) {
      const int row = target.InsertItem(target.ItemCount(), std::u16string(u"r") + static_cast<char16_t>(u'a' + r));
      // The data records the order of insertion, so a row can still be recognised after sorting
      // has moved it.
      target.SetItemData(row, static_cast<std::uintptr_t>(r + 1));
    }
  }

  // A row counts if it has at least one of the bits in `state`. With kSelectedFocused the result
  // {4} therefore shows that no other row has either bit, not that row 4 has both.
  static std::vector<int> RowsWith(const IListView& target, std::uint32_t state) {
    std::vector<int> rows;
    for (int r = 0; r < target.ItemCount(); ++r) {
      if (target.ItemState(r, state) != 0) rows.push_back(r);
    }
    return rows;
  }

  // The row must exist, as its rectangle is used unchecked. The point lies just inside the row's
  // top left corner.
  static Point PointIn(const IListView& target, int row) {
    const Rect rect = *target.ItemRect(row);
    return Point{rect.left + 4, rect.top + 2};
  }
  void ClickRow(IListView& target, int row) { this->driver.ClickAt(target, PointIn(target, row)); }

  // Both point at children of the dialog and must not be used after it has gone.
  IListView* list = nullptr;
  IListView* manyList = nullptr;
};

TYPED_TEST_SUITE(ListConformanceTest, Backends, BackendNames);

// The order of the notes is part of the expectation: first the row that loses its state, then the
// row that gains it, and the click last.
TYPED_TEST(ListConformanceTest, AClickSelectsFocusesAndMarksTheRowThenTellsTheClick) {
  IListView& list = *this->list;
  this->AddRows(list, 3);
  // The mark is read inside the handler, because after the click it would no longer show when it
  // moved.
  std::vector<int> marksSeen;
  this->handler.reply = [&](const Message& message) -> std::optional<LResult> {
    if (message.code == WM_NOTIFY && message.notify->code == LVN_ITEMCHANGED) marksSeen.push_back(list.SelectionMark());
    return std::nullopt;
  };
  this->ClickRow(list, 1);
  EXPECT_EQ(this->TakeNotes(), (Notes{Changed(1, kSelectedFocused, 0), Clicked(1)}));
  EXPECT_EQ(list.SelectionMark(), 1);
  EXPECT_TRUE(list.HasFocus());

  this->ClickRow(list, 2);
  // The first click brings one change and this one two, hence three marks: 1, then 2 for the row
  // being left and 2 for the row being entered.
  EXPECT_EQ(this->TakeNotes(), (Notes{Changed(1, 0, kSelectedFocused), Changed(2, kSelectedFocused, 0), Clicked(2)}));
  // Whoever handles a change already sees the new mark.
  EXPECT_EQ(marksSeen, (std::vector<int>{1, 2, 2}));

  // The same row again changes no state; below the rows the selection goes, focus and mark stay.
  this->ClickRow(list, 2);
  EXPECT_EQ(this->TakeNotes(), (Notes{Clicked(2)}));
  const Rect last = *list.ItemRect(2);
  // The next click needs free space under the last row; without it the point would lie outside the
  // client area.
  ASSERT_LT(last.bottom + 4, list.ClientSize().cy);
  this->driver.ClickAt(list, Point{last.left + 4, last.bottom + 4});
  // Row 2 loses only the selected bit, so its new state is the focus alone.
  EXPECT_EQ(this->TakeNotes(), (Notes{Changed(2, LVIS_FOCUSED, kSelectedFocused), Clicked(-1)}));
  EXPECT_EQ(list.SelectionMark(), 2);
  EXPECT_TRUE(this->RowsWith(list, LVIS_SELECTED).empty());
}

// Splits a click into its two messages: the press changes the state, and the release brings
// NM_CLICK.
TYPED_TEST(ListConformanceTest, APressMessageSelectsAndOnlyItsReleaseClicks) {
  IListView& list = *this->list;
  this->AddRows(list, 3);
  list.SendMessage(LeftButtonDownMessage(this->PointIn(list, 1)));
  EXPECT_EQ(this->TakeNotes(), (Notes{Changed(1, kSelectedFocused, 0)}));
  EXPECT_EQ(list.SelectionMark(), 1);
  // The release names the row under its own point.
  const Point onRow2 = this->PointIn(list, 2);
  // The position is packed as for any mouse message, x in the low word and y in the high word. The
  // press was on row 1 and the release is on row 2, which is told as the clicked row without being
  // selected.
  const Message release{WM_LBUTTONUP, 0,
                        MakeLParam(static_cast<std::uint16_t>(onRow2.x), static_cast<std::uint16_t>(onRow2.y))};
  list.SendMessage(release);
  EXPECT_EQ(this->TakeNotes(), (Notes{Clicked(2)}));
  // The first release used up the press, so a second one has nothing to complete.
  list.SendMessage(release);
  EXPECT_TRUE(this->TakeNotes().empty());
}

// Each case starts from a freshly filled list and checks state, mark, visibility and notes after
// one key. The page size is measured, since row height and client height may differ between
// backends.
TYPED_TEST(ListConformanceTest, MovingKeysMoveSelectionFocusAndMarkAndShowTheRow) {
  IListView& list = *this->list;
  constexpr int kRows = 40;
  this->AddRows(list, kRows);
  // Taken before any key can scroll the list, so it is the top edge of the area in which rows are
  // shown.
  const int firstTop = list.ItemRect(0)->top;
  const int clientBottom = list.ClientSize().cy;
  int lastWhole = 0;  // the last row wholly in view while the list shows its top
  while (list.ItemRect(lastWhole + 1)->bottom <= clientBottom) ++lastWhole;
  // The list must show at least three whole rows, or a page would be no longer than one arrow
  // step. Two pages must also fit into the rows: with 10 whole rows lastWhole is 9, and the second
  // page ends at 18, short of the clamp at 39.
  ASSERT_GE(lastWhole, 2);
  ASSERT_LT(2 * lastWhole, kRows);

  struct Case {
    int focusedBefore;  // -1: none
    int key;
    int after;
  };
  // With no focused row, an arrow key goes to row 0 and a page key moves as if from row 0. At
  // either end the target is clamped: from row 38 a page down stops at 39.
  const Case cases[] = {
      {-1, VK_DOWN, 0},
      {-1, VK_UP, 0},
      {0, VK_DOWN, 1},
      {2, VK_UP, 1},
      {kRows - 1, VK_DOWN, kRows - 1},
      {0, VK_UP, 0},
      {5, VK_HOME, 0},
      {5, VK_END, kRows - 1},
      // A page is one row less than the list shows whole: from the top row to the last in view.
      {0, VK_NEXT, lastWhole},
      {-1, VK_NEXT, lastWhole},
      {lastWhole, VK_NEXT, 2 * lastWhole},
      {lastWhole, VK_PRIOR, 0},
      {-1, VK_PRIOR, 0},
      {kRows - 2, VK_NEXT, kRows - 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "from " << c.focusedBefore << " key " << c.key);
    // Emptying the list drops the states and the mark of the case before.
    list.DeleteAllItems();
    this->AddRows(list, kRows);
    // Setting the state from code leaves the mark alone, so a mark found after the key was put
    // there by the key.
    if (c.focusedBefore >= 0) list.SetItemState(c.focusedBefore, kSelectedFocused, kSelectedFocused);
    this->TakeNotes();

    this->driver.PressKey(list, c.key);
    EXPECT_EQ(this->RowsWith(list, LVIS_SELECTED), std::vector<int>{c.after});
    EXPECT_EQ(this->RowsWith(list, LVIS_FOCUSED), std::vector<int>{c.after});
    // Holds even where the key changes no state: Up on row 0 sends no note, yet the mark becomes
    // 0.
    EXPECT_EQ(list.SelectionMark(), c.after);
    // The row has to be in view as a whole, not cut off at the top or the bottom.
    const Rect shown = *list.ItemRect(c.after);
    EXPECT_GE(shown.top, firstTop);
    EXPECT_LE(shown.bottom, clientBottom);
    // From row 2 to row 1 there are two notes, the loss first. From no row there is only the gain,
    // and a key that stays on its row gives none.
    Notes expected;
    if (c.focusedBefore >= 0 && c.focusedBefore != c.after)
      expected.push_back(Changed(c.focusedBefore, 0, kSelectedFocused));
    if (c.focusedBefore != c.after) expected.push_back(Changed(c.after, kSelectedFocused, 0));
    EXPECT_EQ(this->TakeNotes(), expected);
  }

  // The same keys sent as messages.
  list.SendMessage(Message{WM_KEYDOWN, static_cast<WParam>(VK_HOME), 0});
  EXPECT_EQ(list.SelectionMark(), 0);
  list.SendMessage(Message{WM_KEYDOWN, static_cast<WParam>(VK_END), 0});
  EXPECT_EQ(list.SelectionMark(), kRows - 1);
}

// Follows one list through a chain of state changes; each step builds on the states left by the
// one before.
TYPED_TEST(ListConformanceTest, SetItemStateKeepsOneFocusedAndOneSelectedRowAndNotifiesEachRowOnce) {
  IListView& list = *this->list;
  this->AddRows(list, 4);
  list.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
  EXPECT_EQ(this->TakeNotes(), (Notes{Changed(0, LVIS_SELECTED, 0)}));
  // With single selection, row 0 has to give up its selection, and that is told before row 2
  // gains.
  list.SetItemState(2, kSelectedFocused, kSelectedFocused);
  EXPECT_EQ(this->TakeNotes(), (Notes{Changed(0, 0, LVIS_SELECTED), Changed(2, kSelectedFocused, 0)}));
  list.SetItemState(2, kSelectedFocused, kSelectedFocused);
  EXPECT_TRUE(this->TakeNotes().empty());
  list.SetItemState(3, kSelectedFocused, kSelectedFocused);
  EXPECT_EQ(this->TakeNotes(), (Notes{Changed(2, 0, kSelectedFocused), Changed(3, kSelectedFocused, 0)}));
  // Moves the focus alone: row 3 stays selected, so from here focus and selection are on different
  // rows.
  list.SetItemState(1, LVIS_FOCUSED, LVIS_FOCUSED);
  EXPECT_EQ(this->TakeNotes(), (Notes{Changed(3, LVIS_SELECTED, kSelectedFocused), Changed(1, LVIS_FOCUSED, 0)}));
  EXPECT_EQ(list.SelectionMark(), -1);  // only the user's selection moves the mark

  // Row -1 is every row, in order, so the last one keeps what only one row may have.
  list.SetItemState(-1, kSelectedFocused, kSelectedFocused);
  // Only the net result is told. Rows 0 and 2 end as they began and get no note, row 1 loses the
  // focus, and row 3 adds the focus to its selection.
  EXPECT_EQ(this->TakeNotes(), (Notes{Changed(1, 0, LVIS_FOCUSED), Changed(3, kSelectedFocused, LVIS_SELECTED)}));
  // The last argument says which bits to touch and the one before it their new values, so this
  // clears the selection and leaves the focus.
  list.SetItemState(-1, 0, LVIS_SELECTED);
  EXPECT_EQ(this->TakeNotes(), (Notes{Changed(3, LVIS_FOCUSED, kSelectedFocused)}));
  EXPECT_EQ(this->RowsWith(list, LVIS_FOCUSED), std::vector<int>{3});
  // The list has four rows, so row 7 does not exist and the call changes nothing.
  list.SetItemState(7, kSelectedFocused, kSelectedFocused);
  EXPECT_TRUE(this->TakeNotes().empty());

  // Without LVS_SINGLESEL every row may be selected; the focus stays with one.
  IListView& many = *this->manyList;
  this->AddRows(many, 3);
  many.SetItemState(-1, LVIS_SELECTED, LVIS_SELECTED);
  EXPECT_EQ(this->TakeNotes(),
            (Notes{Changed(0, LVIS_SELECTED, 0), Changed(1, LVIS_SELECTED, 0), Changed(2, LVIS_SELECTED, 0)}));
  many.SetItemState(-1, LVIS_FOCUSED, LVIS_FOCUSED);
  // The focus ends on the last row, and the rows it passed on the way are not told.
  EXPECT_EQ(this->TakeNotes(), (Notes{Changed(2, kSelectedFocused, LVIS_SELECTED)}));
  // A click selects the one row.
  this->ClickRow(many, 1);
  // The other rows lose their states in row order before the clicked row is told. Row 1 was
  // already selected, so its old state is not 0.
  EXPECT_EQ(this->TakeNotes(), (Notes{Changed(0, 0, LVIS_SELECTED), Changed(2, 0, kSelectedFocused),
                                      Changed(1, kSelectedFocused, LVIS_SELECTED), Clicked(1)}));
}

// The mark and the states belong to a row and not to an index.
TYPED_TEST(ListConformanceTest, InsertedRowsMoveTheMarkAndTheStatesAndEmptyingClearsThem) {
  IListView& list = *this->list;
  this->AddRows(list, 3);
  this->ClickRow(list, 2);
  this->TakeNotes();
  EXPECT_EQ(list.InsertItem(0, u"new"), 0);
  EXPECT_EQ(list.InsertItem(2, u"middle"), 2);
  // Row 2 was pushed to 3 by the insertion at 0 and to 4 by the one at 2.
  EXPECT_EQ(list.SelectionMark(), 4);
  EXPECT_EQ(list.ItemState(4, kSelectedFocused), kSelectedFocused);
  EXPECT_EQ(list.ItemText(4, 0), u"rc");
  // An index past the end appends, here as row 5, while a negative one is refused with -1 and adds
  // nothing.
  EXPECT_EQ(list.InsertItem(99, u"last"), 5);
  EXPECT_EQ(list.InsertItem(-1, u"none"), -1);
  EXPECT_EQ(list.ItemCount(), 6);
  EXPECT_EQ(this->RowsWith(list, kSelectedFocused), std::vector<int>{4});

  list.DeleteAllItems();
  EXPECT_EQ(list.ItemCount(), 0);
  EXPECT_EQ(list.SelectionMark(), -1);
  // Five rows, so that row 4 exists again and would show a state left over from before.
  this->AddRows(list, 5);
  EXPECT_TRUE(this->RowsWith(list, kSelectedFocused).empty());
  // Covers everything since the click: neither inserting nor emptying sends a state change.
  EXPECT_TRUE(this->TakeNotes().empty());
}

TYPED_TEST(ListConformanceTest, SortingIsStableAndCarriesStatesAndMarkWithTheirRows) {
  IListView& list = *this->list;
  this->AddRows(list, 6);   // data 1..6
  this->ClickRow(list, 3);  // data 4
  this->TakeNotes();
  // Descending by data % 3: 3, 6 | 2, 5 | 1, 4.
  list.SortItems([](std::uintptr_t first, std::uintptr_t second) {
    // Positive when `second` has the larger remainder, which puts it first: for 1 and 2 the result
    // is 2 - 1 = 1, so 2 goes ahead.
    return static_cast<int>(second % 3) - static_cast<int>(first % 3);
  });
  std::vector<std::uintptr_t> order;
  for (int r = 0; r < list.ItemCount(); ++r) order.push_back(list.ItemData(r));
  // The remainders run 2, 2, 1, 1, 0, 0. Within each pair the earlier row stays first, which is
  // the stable part.
  EXPECT_EQ(order, (std::vector<std::uintptr_t>{2, 5, 1, 4, 3, 6}));
  EXPECT_EQ(list.ItemText(0, 0), u"rb");
  // Data 4 is at row 3 in the new order, and the mark and both states are there with it.
  EXPECT_EQ(list.SelectionMark(), 3);
  EXPECT_EQ(this->RowsWith(list, kSelectedFocused), std::vector<int>{3});
  EXPECT_TRUE(this->TakeNotes().empty());

  // A comparison that throws leaves the list as it was.
  this->ClickRow(list, 0);
  this->TakeNotes();
  EXPECT_THROW(list.SortItems([](std::uintptr_t first, std::uintptr_t) -> int {
    // Fails once data 3 is passed as the first value, so the exception comes from within the sort.
    if (first == 3) throw std::runtime_error("no order");
    return 0;
  }),
               std::runtime_error);
  order.clear();
  for (int r = 0; r < list.ItemCount(); ++r) order.push_back(list.ItemData(r));
  EXPECT_EQ(order, (std::vector<std::uintptr_t>{2, 5, 1, 4, 3, 6}));
  EXPECT_EQ(list.SelectionMark(), 0);
  EXPECT_EQ(this->RowsWith(list, kSelectedFocused), std::vector<int>{0});
}

// Here the caller gets the data of all rows in one call and returns one key per row; rows are put
// in ascending order of their keys.
TYPED_TEST(ListConformanceTest, SortingByKeysCarriesStatesAndMarkOrLeavesTheListWhenDeclined) {
  IListView& list = *this->list;
  this->AddRows(list, 5);   // data 1..5
  this->ClickRow(list, 1);  // data 2
  this->TakeNotes();
  std::vector<std::uintptr_t> given;
  // Descending by data: the keys are the data negated.
  EXPECT_TRUE(list.SortItemsByKeys([&given](const std::vector<std::uintptr_t>& data) {
    given = data;
    std::vector<std::int64_t> keys;
    // The cast comes before the minus, because negating the unsigned value itself would wrap
    // round. Data 1 to 5 become -1 to -5, so 5 sorts first.
    for (const std::uintptr_t value : data) keys.push_back(-static_cast<std::int64_t>(value));
    return std::optional(keys);
  }));
  EXPECT_EQ(given, (std::vector<std::uintptr_t>{1, 2, 3, 4, 5}));
  std::vector<std::uintptr_t> order;
  for (int r = 0; r < list.ItemCount(); ++r) order.push_back(list.ItemData(r));
  EXPECT_EQ(order, (std::vector<std::uintptr_t>{5, 4, 3, 2, 1}));
  EXPECT_EQ(list.ItemText(3, 0), u"rb");
  // Data 2 went from row 1 to row 3, and mark and states went along.
  EXPECT_EQ(list.SelectionMark(), 3);
  EXPECT_EQ(this->RowsWith(list, kSelectedFocused), std::vector<int>{3});
  EXPECT_TRUE(this->TakeNotes().empty());

  const auto declined = [](const std::vector<std::uintptr_t>&) -> std::optional<std::vector<std::int64_t>> {
    return std::nullopt;
  };
  // One key for five rows: a count that does not match is turned down just like no keys at all.
  const auto tooFew = [](const std::vector<std::uintptr_t>&) { return std::optional(std::vector<std::int64_t>{1}); };
  EXPECT_FALSE(list.SortItemsByKeys(declined));
  EXPECT_FALSE(list.SortItemsByKeys(tooFew));
  order.clear();
  for (int r = 0; r < list.ItemCount(); ++r) order.push_back(list.ItemData(r));
  EXPECT_EQ(order, (std::vector<std::uintptr_t>{5, 4, 3, 2, 1}));
  EXPECT_EQ(list.SelectionMark(), 3);
}

TYPED_TEST(ListConformanceTest, AHeaderClickIsToldFromControlZeroWithTheColumn) {
  this->driver.ClickHeader(*this->list, 1);
  const std::vector<testing::SeenMessage> notes = this->handler.OfCode(WM_NOTIFY);
  ASSERT_EQ(notes.size(), 1u);
  // The control ID is 0 and not the list's own 10, so an owner cannot tell by the ID which list's
  // header was clicked.
  EXPECT_EQ(notes[0].notify->idFrom, 0);
  EXPECT_EQ(notes[0].notify->code, HDN_ITEMCLICKW);
  EXPECT_EQ(notes[0].notify->item, 1);
}

// Tries both ways in, the driver's input and messages sent straight to the list; neither may get
// past the disabled state.
TYPED_TEST(ListConformanceTest, ADisabledListTakesNoInput) {
  IListView& list = *this->list;
  this->AddRows(list, 3);
  this->ClickRow(list, 1);
  this->TakeNotes();
  list.Enable(false);
  this->ClickRow(list, 2);
  this->driver.PressKey(list, VK_DOWN);
  list.SendMessage(LeftButtonDownMessage(this->PointIn(list, 0)));
  list.SendMessage(Message{WM_KEYDOWN, static_cast<WParam>(VK_END), 0});
  EXPECT_TRUE(this->TakeNotes().empty());
  EXPECT_EQ(list.SelectionMark(), 1);
  EXPECT_EQ(this->RowsWith(list, kSelectedFocused), std::vector<int>{1});
}

// The handler changes the list while the list is still working through the click, so rows must be
// looked up anew after each note.
TYPED_TEST(ListConformanceTest, AHandlerThatEmptiesTheListDuringAClickEndsItsNotifications) {
  IListView& list = *this->list;
  this->AddRows(list, 3);
  this->ClickRow(list, 0);
  this->TakeNotes();
  this->handler.reply = [&](const Message& message) -> std::optional<LResult> {
    if (message.code == WM_NOTIFY && message.notify->code == LVN_ITEMCHANGED) list.DeleteAllItems();
    return std::nullopt;
  };
  this->ClickRow(list, 2);
  // The click still ends in NM_CLICK, now over no row.
  EXPECT_EQ(this->TakeNotes(), (Notes{Changed(0, 0, kSelectedFocused), Clicked(-1)}));
  EXPECT_EQ(list.ItemCount(), 0);
  EXPECT_EQ(list.SelectionMark(), -1);
}

// The owner answers every LVN_GETDISPINFOW with the texts of `texts` by item data and column,
// and the list keeps none of them: a change of the owner's texts is what the list shows next.
TYPED_TEST(ListConformanceTest, ACallbackCellAsksItsOwnerForItsTextWheneverItIsRead) {
  IListView& list = *this->list;
  // A twin that keeps the same texts itself and serves as the measure for the widths. The handler
  // expects requests from kList only.
  IListView& stored = *this->manyList;
  std::u16string texts[3][2] = {{u"one", u"first event"}, {u"two", u""}, {u"three", u"a much wider third event"}};
  std::vector<std::pair<int, int>> asked;
  this->handler.reply = [&](const Message& message) -> std::optional<LResult> {
    if (message.code != WM_NOTIFY || message.notify->code != LVN_GETDISPINFOW) return std::nullopt;
    const NotifyInfo& info = *message.notify;
    EXPECT_EQ(info.idFrom, kList);
    asked.emplace_back(info.item, info.subItem);
    // A window may paint a row before it has its item data.
    const std::uintptr_t data = list.ItemData(info.item);
    // Data 0 would index before the first entry, so the text is left alone until the row has its
    // data.
    if (data >= 1 && data <= 3) *info.text = texts[data - 1][info.subItem];
    return 0;
  };
  for (int r = 0; r < 3; ++r) {
    ASSERT_EQ(list.InsertItem(r, LPSTR_TEXTCALLBACKW), r);
    list.SetItemData(r, static_cast<std::uintptr_t>(r + 1));
    list.SetItemText(r, 1, LPSTR_TEXTCALLBACKW);
    stored.InsertItem(r, texts[r][0]);
    stored.SetItemText(r, 1, texts[r][1]);
  }
  // Filling the lists may already have caused requests through painting.
  asked.clear();
  EXPECT_EQ(list.ItemText(2, 1), u"a much wider third event");
  // One read makes one request, and for that cell only.
  EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{2, 1}}));
  EXPECT_TRUE(list.ItemTextEmpty(1, 1));
  EXPECT_FALSE(list.ItemTextEmpty(1, 0));
  // Measured as the same texts kept by the list are.
  EXPECT_EQ(list.WidestTextWidth(1), stored.WidestTextWidth(1));
  EXPECT_GT(list.WidestTextWidth(1), stored.WidestTextWidth(0));

  // The owner's texts change, and the list reads and measures them anew.
  texts[2][1] = u"x";
  // The twin keeps copies and has to be told of the change; the callback list is not touched.
  stored.SetItemText(2, 1, u"x");
  EXPECT_EQ(list.ItemText(2, 1), u"x");
  EXPECT_EQ(list.WidestTextWidth(1), stored.WidestTextWidth(1));

  // Sorted, the cells go with their rows and are asked for at their new places.
  list.SortItems([](std::uintptr_t first, std::uintptr_t second) { return static_cast<int>(second - first); });
  asked.clear();
  EXPECT_EQ(list.ItemText(0, 0), u"three");
  EXPECT_EQ(list.ItemText(2, 1), u"first event");
  // The sort reversed the rows, so data 3 is now asked for as row 0 and data 1 as row 2.
  EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{0, 0}, {2, 1}}));

  // A text set again is the cell's own; the callback cells of the other rows stay.
  list.SetItemText(0, 1, u"kept");
  // This entry belongs to data 1, which now sits in row 2; row 0 holds data 3 and has its own
  // text.
  texts[0][1] = u"changed";
  asked.clear();
  EXPECT_EQ(list.ItemText(0, 1), u"kept");
  EXPECT_TRUE(asked.empty());
  EXPECT_EQ(list.ItemText(2, 1), u"changed");
  // A window that paints while it goes would ask a handler whose texts have gone.
  this->handler.reply = nullptr;
}

// A column inserted or deleted moves the callback cells after it along with their texts.
TYPED_TEST(ListConformanceTest, CallbackCellsMoveWithTheirColumns) {
  IListView& list = *this->list;
  this->handler.reply = [](const Message& message) -> std::optional<LResult> {
    if (message.code != WM_NOTIFY || message.notify->code != LVN_GETDISPINFOW) return std::nullopt;
    // The answer names the column that was asked for, which shows where the list believes the cell
    // to be.
    static const std::u16string answers[] = {u"asked 0", u"asked 1", u"asked 2"};
    *message.notify->text = answers[message.notify->subItem];
    return 0;
  };
  list.InsertItem(0, u"row");
  list.SetItemText(0, 1, LPSTR_TEXTCALLBACKW);
  list.InsertColumn(1, ListColumn{u"Time", ColumnAlignment::Left, 60});
  EXPECT_EQ(list.ItemText(0, 0), u"row");
  EXPECT_EQ(list.ItemText(0, 1), u"");
  // The cell moved from column 1 to 2, and the request carries the new index.
  EXPECT_EQ(list.ItemText(0, 2), u"asked 2");
  list.SetItemText(0, 1, u"time");
  list.DeleteColumn(1);
  // With the inserted column gone, the callback cell is back at column 1.
  EXPECT_EQ(list.ItemText(0, 1), u"asked 1");
  list.DeleteColumn(1);
  // The callback cell went with its deleted column; a new column in the same place does not
  // inherit it.
  list.InsertColumn(1, ListColumn{u"Event", ColumnAlignment::Left, 60});
  EXPECT_EQ(list.ItemText(0, 1), u"");
}

}  // namespace
}  // namespace platform::ui::conformance
