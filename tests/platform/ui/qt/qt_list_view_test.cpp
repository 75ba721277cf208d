/*
 * Drives a list view inside a shown dialog and checks it from three sides: the values its
 * interface returns, the notifications the dialog's handler records, and the state of the
 * QTreeView behind it. The fixture sets up four columns, and tests add numbered rows, then act by
 * mouse, key, message or direct call. Tests clear the recorded messages between steps so that each
 * comparison covers one action. Where work is posted or painting is deferred, the event loop has
 * to run before the result is checked.
 */
#include "platform/ui/qt/qt_list_view.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QTreeView>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/ui/qt/qt_font.h"
#include "platform/ui/qt/qt_text.h"
#include "tests/platform/ui/qt/qt_test_support.h"

namespace platform::ui::testing {
namespace {

// The state of the row a click or key has moved to. The tests use it as the expected state and
// also as the mask that limits which bits are read or set.
constexpr std::uint32_t kSelectedFocused = LVIS_SELECTED | LVIS_FOCUSED;

// Adds the list and its columns to the sample dialog, whose list is single-selection and has the
// id 201.
class QtListViewTest : public QtDialogTest {
 protected:
  void SetUp() override {
    QtDialogTest::SetUp();
    list = Child(201)->AsListView();
    // The first argument is the mask of bits to change. With every bit in it, whatever style the
    // list had before is replaced.
    list->SetExtendedStyle(~std::uint32_t{0}, LVS_EX_FULLROWSELECT);
    const ListColumn columns[] = {{u"No.", ColumnAlignment::Center, 30},
                                  {u"Time", ColumnAlignment::Center, 95},
                                  {u"Date", ColumnAlignment::Center, 70},
                                  {u"Event", ColumnAlignment::Left, 190}};
    for (int c = 0; c < 4; ++c) list->InsertColumn(c, columns[c]);
  }

  // Appends rows whose first text, event text and item data count from 1, so row 0 reads "1",
  // "Event 1" and 1. The numbers start again at 1 on each call, whatever rows exist already.
  // Columns 1 and 2 stay empty.
  void AddRows(int count) {
    for (int r = 0; r < count; ++r) {
      const int row = list->InsertItem(list->ItemCount(), ToU16(QString::number(r + 1)));
      list->SetItemText(row, 3, u"Event " + ToU16(QString::number(r + 1)));
      list->SetItemData(row, static_cast<std::uintptr_t>(r + 1));
    }
  }

  QTreeView* View() const { return static_cast<QTreeView*>(ChildWidget(201)); }
  // The row must exist, since the rectangle is dereferenced unchecked, and it must be scrolled
  // into view for the point to lie inside the viewport. Ten pixels from the left falls in the
  // first column, which is 30 wide.
  QPoint PointIn(int row) const {
    const Rect rect = *list->ItemRect(row);
    return QPoint(rect.left + 10, rect.top + 2);
  }
  void ClickRow(int row) { QTest::mouseClick(View()->viewport(), Qt::LeftButton, {}, PointIn(row)); }

  // Each LVN_ITEMCHANGED as (row, new state, old state), and each NM_CLICK as (row, -1, -1).
  std::vector<std::tuple<int, int, int>> ListNotifications() const {
    std::vector<std::tuple<int, int, int>> found;
    for (const ReceivedMessage& message : handler.Notifications()) {
      // Header notifications come with the id 0 and are dropped here; the header test reads the
      // handler's messages directly.
      if (!message.notify || message.notify->idFrom != 201) continue;
      if (message.notify->code == LVN_ITEMCHANGED) {
        found.emplace_back(message.notify->item, message.notify->newState, message.notify->oldState);
      } else if (message.notify->code == NM_CLICK) {
        found.emplace_back(message.notify->item, -1, -1);
      }
    }
    return found;
  }

  IListView* list = nullptr;
};

using Notes = std::vector<std::tuple<int, int, int>>;

TEST_F(QtListViewTest, ColumnsKeepCaptionAlignmentAndWidthAndShowThemInTheHeader) {
  EXPECT_EQ(list->ColumnCount(), 4);
  EXPECT_EQ(list->Column(1), (ListColumn{u"Time", ColumnAlignment::Center, 95}));
  list->SetColumnCaption(3, u"Ereignis");
  list->SetColumnWidth(3, 250);
  // A negative width is kept as 0.
  list->SetColumnWidth(2, -5);
  EXPECT_EQ(list->Column(3), (ListColumn{u"Ereignis", ColumnAlignment::Left, 250}));
  EXPECT_EQ(list->Column(2).width, 0);
  EXPECT_EQ(View()->model()->headerData(3, Qt::Horizontal).toString(), QStringLiteral("Ereignis"));
  EXPECT_EQ(View()->header()->sectionSize(3), 250);
  // A column index past the end gives a default column.
  EXPECT_EQ(list->Column(7), ListColumn{});

  AddRows(2);
  // Deleting a column moves the texts of later columns down by one, so "Event 1" goes from column
  // 3 to column 2. The model Qt reads must move with them.
  list->DeleteColumn(1);
  EXPECT_EQ(list->ColumnCount(), 3);
  EXPECT_EQ(list->ItemText(0, 2), u"Event 1");
  EXPECT_EQ(View()->model()->data(View()->model()->index(0, 2)).toString(), QStringLiteral("Event 1"));
  EXPECT_EQ(View()->model()->data(View()->model()->index(0, 0), Qt::TextAlignmentRole).value<Qt::Alignment>(),
            Qt::AlignHCenter | Qt::AlignVCenter);
}

TEST_F(QtListViewTest, RowsCarryTextsAndItemData) {
  // A negative index inserts nothing and returns -1, whereas an index past the end appends, so 99
  // becomes 3 in a list of three rows.
  EXPECT_EQ(list->InsertItem(-1, u"x"), -1);
  AddRows(3);
  EXPECT_EQ(list->InsertItem(99, u"last"), 3);
  EXPECT_EQ(list->InsertItem(0, u"first"), 0);
  EXPECT_EQ(list->ItemCount(), 5);
  EXPECT_EQ(list->ItemText(0, 0), u"first");
  EXPECT_EQ(list->ItemText(1, 3), u"Event 1");
  EXPECT_EQ(list->ItemText(1, 2), u"");
  EXPECT_EQ(list->ItemText(9, 0), u"");
  // After the insertion at 0 the rows are "first", 1, 2, 3 and "last", so the data 3 now sits at
  // index 3. A row whose data was never set has 0.
  EXPECT_EQ(list->ItemData(3), 3u);
  EXPECT_EQ(list->ItemData(0), 0u);
  list->DeleteAllItems();
  EXPECT_EQ(list->ItemCount(), 0);
  EXPECT_EQ(list->SelectionMark(), -1);
}

TEST_F(QtListViewTest, AClickOnARowSelectsAndFocusesItThenTellsTheClick) {
  AddRows(6);
  // Starts at -2, because -1 is what SelectionMark() returns when there is no mark.
  int markSeen = -2;
  handler.onMessage = [&](const Message& message) {
    if (message.notify && message.notify->code == LVN_ITEMCHANGED && message.notify->newState == kSelectedFocused) {
      // Read while the notification is being handled: the mark must already name the new row when
      // the owner hears of the change.
      markSeen = list->SelectionMark();
    }
  };
  ClickRow(2);
  EXPECT_EQ(ListNotifications(), (Notes{{2, kSelectedFocused, 0}, {2, -1, -1}}));
  EXPECT_EQ(list->SelectionMark(), 2);
  EXPECT_EQ(markSeen, 2);
  EXPECT_TRUE(Child(201)->HasFocus());
  EXPECT_TRUE(View()->selectionModel()->isRowSelected(2, QModelIndex()));
  EXPECT_EQ(View()->selectionModel()->currentIndex().row(), 2);

  handler.messages.clear();
  ClickRow(4);
  // The old row loses its states before the new one gains them, and the click comes last, so a
  // click handler sees the finished selection.
  EXPECT_EQ(ListNotifications(), (Notes{{2, 0, kSelectedFocused}, {4, kSelectedFocused, 0}, {4, -1, -1}}));
  EXPECT_EQ(markSeen, 4);
  EXPECT_EQ(list->ItemState(2, kSelectedFocused), 0u);
  EXPECT_EQ(list->ItemState(4, kSelectedFocused), kSelectedFocused);
  EXPECT_FALSE(View()->selectionModel()->isRowSelected(2, QModelIndex()));

  // The same row again changes no state; below the rows the selection goes, the focus stays.
  handler.messages.clear();
  ClickRow(4);
  QTest::mouseClick(View()->viewport(), Qt::LeftButton, {}, QPoint(10, list->ItemRect(5)->bottom + 5));
  // The click on the same row tells only the click. The one below the rows takes the selected bit
  // from row 4 but leaves it focused, then tells a click on item -1.
  EXPECT_EQ(ListNotifications(), (Notes{{4, -1, -1}, {4, LVIS_FOCUSED, kSelectedFocused}, {-1, -1, -1}}));
  EXPECT_EQ(list->SelectionMark(), 4);
}

TEST_F(QtListViewTest, KeysMoveTheSelectionWithoutAClick) {
  AddRows(30);
  ClickRow(0);
  handler.messages.clear();
  QTest::keyClick(View(), Qt::Key_Down);
  // The changes come in the same order as for a click, but no click entry follows them.
  EXPECT_EQ(ListNotifications(), (Notes{{0, 0, kSelectedFocused}, {1, kSelectedFocused, 0}}));
  EXPECT_EQ(list->SelectionMark(), 1);
  QTest::keyClick(View(), Qt::Key_End);
  EXPECT_EQ(list->SelectionMark(), 29);
  EXPECT_EQ(list->ItemState(29, kSelectedFocused), kSelectedFocused);
  QTest::keyClick(View(), Qt::Key_Down);
  QTest::keyClick(View(), Qt::Key_Home);
  EXPECT_EQ(list->SelectionMark(), 0);
  // A key message sent to the list moves the selection as a real key press does, and has done so
  // when the call returns.
  list->SendMessage(Message{WM_KEYDOWN, static_cast<WParam>(VK_DOWN), 0});
  EXPECT_EQ(list->SelectionMark(), 1);
  EXPECT_EQ(View()->selectionModel()->currentIndex().row(), 1);
}

TEST_F(QtListViewTest, AHeaderClickIsToldFromControlZeroWithTheColumn) {
  QHeaderView* header = View()->header();
  // Five pixels into the section of column 3, at its place in the header's viewport.
  QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionViewportPosition(3) + 5, 5));
  const std::vector<ReceivedMessage> notes = handler.Of(WM_NOTIFY);
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_EQ(notes[0].notify->idFrom, 0);
  EXPECT_EQ(notes[0].notify->code, HDN_ITEMCLICKW);
  EXPECT_EQ(notes[0].notify->item, 3);
}

TEST_F(QtListViewTest, ALeftButtonMessageSelectsTheRowUnderItsPointSentOrPosted) {
  AddRows(5);
  const Rect third = *list->ItemRect(2);
  list->SendMessage(LeftButtonDownMessage(Point{third.left + 2, third.top + 2}));
  EXPECT_EQ(list->SelectionMark(), 2);
  EXPECT_EQ(list->ItemState(2, kSelectedFocused), kSelectedFocused);
  // A press alone is no click; the release makes it one.
  EXPECT_EQ(ListNotifications(), (Notes{{2, kSelectedFocused, 0}}));
  // The click is told for the row under the release, not the one pressed. At y 500 the point is
  // below the five rows, hence item -1.
  list->SendMessage(Message{WM_LBUTTONUP, 0, MakeLParam(static_cast<std::uint16_t>(third.left + 2), 500)});
  EXPECT_EQ(ListNotifications(), (Notes{{2, kSelectedFocused, 0}, {-1, -1, -1}}));
  // With no press before it, a release tells no click, so the count stays at 2.
  list->SendMessage(Message{WM_LBUTTONUP, 0, 0});
  EXPECT_EQ(ListNotifications().size(), 2u);

  const Rect fifth = *list->ItemRect(4);
  backend.PostMessage(list, LeftButtonDownMessage(Point{fifth.left + 2, fifth.top + 2}));
  // A posted message waits for the event loop, so the mark is still on row 2 here and moves only
  // after processEvents().
  EXPECT_EQ(list->SelectionMark(), 2);
  QApplication::processEvents();
  EXPECT_EQ(list->SelectionMark(), 4);

  handler.messages.clear();
  // A disabled list ignores sent messages as well as real mouse and key input: no state changes
  // and nothing is told.
  Child(201)->Enable(false);
  list->SendMessage(LeftButtonDownMessage(Point{third.left + 2, third.top + 2}));
  QTest::mouseClick(View()->viewport(), Qt::LeftButton, {}, PointIn(1));
  QTest::keyClick(View(), Qt::Key_Up);
  EXPECT_EQ(list->SelectionMark(), 4);
  EXPECT_TRUE(handler.Notifications().empty());
}

TEST_F(QtListViewTest, ItemRectAndHitTestAgreeInViewportCoordinates) {
  AddRows(2000);
  View()->scrollTo(View()->model()->index(1500, 0), QAbstractItemView::PositionAtTop);
  // A row is as wide as all columns together, here 30 + 95 + 70 + 190 = 385, and not as wide as
  // the viewport.
  const int total = View()->header()->length();
  for (const int row : {1500, 1501, 1503}) {
    const Rect rect = *list->ItemRect(row);
    EXPECT_EQ(rect.Width(), total);
    EXPECT_GE(rect.top, 0);
    EXPECT_LT(rect.top, list->ClientSize().cy);
    EXPECT_EQ(list->HitTest(Point{rect.left + 1, rect.top}), row);
    EXPECT_EQ(list->HitTest(Point{rect.right - 1, rect.bottom - 1}), row);
    // The right edge is exclusive: right - 1 still hits the row, right does not.
    EXPECT_EQ(list->HitTest(Point{rect.right, rect.top}), -1);
  }
  EXPECT_EQ(list->ItemRect(1500)->top, 0);
  // Rows scrolled out of the client area have their rectangles there but are not hit.
  EXPECT_LT(list->ItemRect(1499)->top, 0);
  EXPECT_EQ(list->HitTest(Point{5, -3}), -1);
  EXPECT_EQ(list->HitTest(Point{5, list->ClientSize().cy}), -1);
  // Of 2000 rows the last is 1999, so index 2000 has no rectangle.
  EXPECT_EQ(list->ItemRect(2000), std::nullopt);
  EXPECT_EQ(list->ClientSize(), (Size{View()->viewport()->width(), View()->viewport()->height()}));
}

TEST_F(QtListViewTest, AnEmptiedListStartsAgainAtItsTop) {
  AddRows(200);
  View()->scrollTo(View()->model()->index(100, 0), QAbstractItemView::PositionAtTop);
  ASSERT_LT(list->ItemRect(0)->top, 0);
  // The scroll offset must go with the rows. If it stayed, the refilled list would open at row 100
  // instead of row 0.
  list->DeleteAllItems();
  AddRows(200);
  EXPECT_EQ(list->ItemRect(0)->top, 0);
  EXPECT_EQ(list->HitTest(Point{5, 2}), 0);
}

TEST_F(QtListViewTest, TheClientWidthLeavesOutTheScrollBarAsSoonAsRowsNeedIt) {
  const int empty = list->ClientSize().cx;
  AddRows(100);
  // Read without running the event loop first, so the width must already allow for the vertical
  // scroll bar that 100 rows need.
  const int filled = list->ClientSize().cx;
  EXPECT_LT(filled, empty);
  // Columns fitted to the client width need no horizontal scrolling.
  list->SetColumnWidth(3, filled - 195);
  QApplication::processEvents();
  EXPECT_FALSE(View()->horizontalScrollBar()->isVisible());
  EXPECT_TRUE(View()->verticalScrollBar()->isVisible());
}

TEST_F(QtListViewTest, SetItemStateNotifiesEachChangeAndKeepsOneFocusedRow) {
  AddRows(4);
  list->SetItemState(1, kSelectedFocused, kSelectedFocused);
  list->SetItemState(3, kSelectedFocused, kSelectedFocused);
  // Setting row 3 first takes both states from row 1, because the list has a single selection and
  // one focused row.
  EXPECT_EQ(ListNotifications(), (Notes{{1, kSelectedFocused, 0}, {1, 0, kSelectedFocused}, {3, kSelectedFocused, 0}}));
  // States set by call leave the selection mark alone; clicks and keys move it.
  EXPECT_EQ(list->SelectionMark(), -1);
  // Row -1 stands for every row. The mask holds only the selected bit, so row 3 keeps its focus.
  list->SetItemState(-1, 0, LVIS_SELECTED);
  EXPECT_EQ(list->ItemState(3, kSelectedFocused), LVIS_FOCUSED);
  EXPECT_FALSE(View()->selectionModel()->hasSelection());
}

TEST_F(QtListViewTest, FullRowSelectionHighlightsEveryColumn) {
  AddRows(3);
  list->SendMessage(LeftButtonDownMessage(Point{PointIn(1).x(), PointIn(1).y()}));
  EXPECT_EQ(list->ExtendedStyle(), LVS_EX_FULLROWSELECT);
  EXPECT_TRUE(View()->selectionModel()->isSelected(View()->model()->index(1, 3)));
  // Clearing the style while a row is selected must narrow the highlight at once to the first
  // column.
  list->SetExtendedStyle(LVS_EX_FULLROWSELECT, 0);
  EXPECT_TRUE(View()->selectionModel()->isSelected(View()->model()->index(1, 0)));
  EXPECT_FALSE(View()->selectionModel()->isSelected(View()->model()->index(1, 3)));
  // A mask of 0 limits nothing: both bits of the value are set, though neither is in a mask.
  list->SetExtendedStyle(0, LVS_EX_FULLROWSELECT | 0x1);
  EXPECT_EQ(list->ExtendedStyle(), LVS_EX_FULLROWSELECT | 0x1);
}

TEST_F(QtListViewTest, AHundredThousandRowsSortStablyAndKeepTheirStates) {
  constexpr int kRows = 100000;
  for (int r = 0; r < kRows; ++r) {
    const int row = list->InsertItem(r, ToU16(QString::number(r)));
    // The sort hands its comparison the item data of two rows, not their indices, so each row
    // carries its original number there.
    list->SetItemData(row, static_cast<std::uintptr_t>(r));
  }
  ASSERT_EQ(list->ItemCount(), kRows);
  const Rect chosen = *list->ItemRect(3);
  list->SendMessage(LeftButtonDownMessage(Point{chosen.left + 2, chosen.top + 2}));
  ASSERT_EQ(list->SelectionMark(), 3);

  // Descending by the last digit; equal digits keep their ascending order.
  list->SortItems([](std::uintptr_t first, std::uintptr_t second) {
    // The digits become int before the subtraction, which could otherwise wrap below zero in the
    // unsigned type. For 9 against 4 the result is 4 - 9 = -5, which puts 9 first.
    return static_cast<int>(second % 10) - static_cast<int>(first % 10);
  });
  ASSERT_EQ(list->ItemCount(), kRows);
  for (int r = 1; r < kRows; ++r) {
    const std::uintptr_t before = list->ItemData(r - 1);
    const std::uintptr_t after = list->ItemData(r);
    ASSERT_TRUE(before % 10 > after % 10 || (before % 10 == after % 10 && before < after)) << r;
  }
  // The first group holds the numbers ending in 9, starting with 9 itself. The last holds those
  // ending in 0, and 99990 is the largest of them.
  EXPECT_EQ(list->ItemText(0, 0), u"9");
  EXPECT_EQ(list->ItemText(kRows - 1, 0), u"99990");
  // Row 3 ends in digit 3: after the six groups of 10,000 rows of digits 9 to 4, first of its group.
  EXPECT_EQ(list->SelectionMark(), 60000);
  EXPECT_EQ(list->ItemState(60000, kSelectedFocused), kSelectedFocused);
  EXPECT_TRUE(View()->selectionModel()->isRowSelected(60000, QModelIndex()));

  // ClickRow needs its row inside the viewport, so the last row is scrolled into view and laid out
  // first.
  View()->scrollToBottom();
  QApplication::processEvents();
  ClickRow(kRows - 1);
  EXPECT_EQ(list->SelectionMark(), kRows - 1);
  EXPECT_EQ(list->ItemState(60000, kSelectedFocused), 0u);
  EXPECT_EQ(View()->selectionModel()->currentIndex().row(), kRows - 1);
}

TEST_F(QtListViewTest, TheWidestTextWidthShowsEveryTextOfTheColumnWhole) {
  EXPECT_EQ(list->WidestTextWidth(0), 0);
  AddRows(1234);
  // As wide as Qt's own fitting of the column to the contents in view needs, in the list's font;
  // the digits of the font are equally wide, and the rows in view at the end have four.
  View()->scrollToBottom();
  // QTreeView redeclares sizeHintForColumn() as protected, so the call goes through the base
  // class, where it is public.
  const auto contentsWidth = [this] { return static_cast<QAbstractItemView*>(View())->sizeHintForColumn(0); };
  for (const int pixelSize : {11, 16}) {
    LogicalFont definition;
    // A negative height gives the size of the characters in pixels, so -11 makes an 11 pixel font.
    definition.height = -pixelSize;
    definition.faceName = u"MS Sans Serif";
    list->SetFont(CreateFontIndirect(definition), true);
    const int widest = list->WidestTextWidth(0);
    EXPECT_EQ(widest, contentsWidth()) << pixelSize;
    list->SetColumnWidth(0, widest);
    const QFontMetrics metrics(View()->font());
    // The space Qt leaves on each side of an item's text. It is taken off twice below, which
    // leaves the width the text itself has, and a text that fits comes back without an ellipsis.
    const int margin = View()->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, View()) + 1;
    EXPECT_EQ(metrics.elidedText(QStringLiteral("1234"), Qt::ElideRight, list->Column(0).width - 2 * margin),
              QStringLiteral("1234"));
  }
  // A changed text is measured anew.
  list->SetItemText(1230, 0, u"123456789");
  EXPECT_EQ(list->WidestTextWidth(0), contentsWidth());
  list->DeleteAllItems();
  EXPECT_EQ(list->WidestTextWidth(0), 0);
}

// A column of callback cells over many rows: Qt asks for the texts of the cells it paints, and
// the owner that has the column's strip painted again is asked for the rows in view alone.
TEST_F(QtListViewTest, ACallbackColumnPaintedAgainAsksForTheRowsInView) {
  constexpr int kRows = 50000;
  std::u16string prefix = u"text ";
  std::vector<int> asked;
  // Lives outside the hook, so the text still exists after the hook has returned.
  std::u16string answer;
  handler.onMessage = [&](const Message& message) {
    if (message.code != WM_NOTIFY || message.notify->code != LVN_GETDISPINFOW) return;
    asked.push_back(message.notify->item);
    answer = prefix + ToU16(QString::number(message.notify->item));
    *message.notify->text = answer;
  };
  for (int r = 0; r < kRows; ++r) {
    list->InsertItem(r, ToU16(QString::number(r + 1)));
    // Marks the cell as one whose text the owner supplies on request through LVN_GETDISPINFOW.
    list->SetItemText(r, 3, LPSTR_TEXTCALLBACKW);
  }
  View()->scrollTo(View()->model()->index(kRows / 2, 0), QAbstractItemView::PositionAtTop);
  View()->viewport()->repaint();
  const QRect area = View()->viewport()->rect();
  const int top = View()->indexAt(area.topLeft()).row();
  // The row at the bottom edge counts even if it is only partly visible, since it is painted too.
  // Below the last row this would be -1, which the check that bottom exceeds top rules out.
  const int bottom = View()->indexAt(area.bottomLeft()).row();
  ASSERT_EQ(top, kRows / 2);
  ASSERT_GT(bottom, top);
  // Qt is told in one turn of its event loop and paints in a later one.
  const auto settle = [] {
    for (int round = 0; round < 5; ++round) QApplication::processEvents();
  };
  settle();
  // Drops the requests of the first painting, so that what follows counts only those the
  // invalidated strip causes.
  asked.clear();

  prefix = u"hex ";
  const Rect firstRow = *list->ItemRect(0);
  // The Event column begins after the first three, 30 + 95 + 70 = 195 pixels from the row's left
  // edge.
  const int eventLeft = firstRow.left + list->Column(0).width + list->Column(1).width + list->Column(2).width;
  const Rect eventStrip{eventLeft, 0, eventLeft + list->Column(3).width, list->ClientSize().cy};
  list->InvalidateRect(eventStrip);
  settle();
  // Must stop the test when nothing was asked, because the minimum and maximum of an empty vector
  // cannot be dereferenced.
  ASSERT_FALSE(asked.empty());
  EXPECT_EQ(*std::min_element(asked.begin(), asked.end()), top);
  EXPECT_EQ(*std::max_element(asked.begin(), asked.end()), bottom);
  EXPECT_EQ(View()->model()->data(View()->model()->index(top, 3)).toString(), QStringLiteral("hex %1").arg(top));
  // A strip that shows no callback cell asks for none; a row out of view is asked when read.
  asked.clear();
  // Ends exactly where the Event column begins, so it covers the three columns with stored texts.
  list->InvalidateRect(Rect{firstRow.left, 0, eventLeft, list->ClientSize().cy});
  settle();
  EXPECT_TRUE(asked.empty());
  EXPECT_EQ(list->ItemText(0, 3), u"hex 0");
  // The hook refers to this test's local variables, while the handler outlives them and still
  // receives messages when the dialog is taken down.
  handler.onMessage = nullptr;
}

TEST_F(QtListViewTest, TheHeaderFontIsItsOwnAndTheListFontChangesBoth) {
  const FontHandle rows = CreateFontIndirect(LogicalFont{-11, 0, 0, 0, 400, false, false, false, ANSI_CHARSET, 0, 0, 0,
                                                         VARIABLE_PITCH | FF_SWISS, u"MS Sans Serif"});
  const FontHandle header = CreateFontIndirect(LogicalFont{-12, 0, 0, 0, 400, false, false, false, SHIFTJIS_CHARSET, 0,
                                                           0, 0, VARIABLE_PITCH | FF_SWISS, u"MS UI Gothic"});
  EXPECT_NE(list->HeaderFont(), nullptr);
  list->SetHeaderFont(header, true);
  // Setting the list's font replaces the header's as well, so a header font of its own has to be
  // set after it, as is done further down.
  list->SetFont(rows, true);
  EXPECT_EQ(list->HeaderFont(), rows);
  // QFontInfo tells the family Qt really uses, not the one asked for, so these checks depend on
  // the substitute fonts being installed.
  EXPECT_EQ(QFontInfo(View()->header()->font()).family(), QStringLiteral("Liberation Sans"));

  list->SetHeaderFont(header, true);
  EXPECT_EQ(list->HeaderFont(), header);
  EXPECT_EQ(list->GetFont(), rows);
  EXPECT_EQ(QFontInfo(View()->header()->font()).family(), QStringLiteral("Noto Sans CJK JP"));
  EXPECT_EQ(QFontInfo(View()->font()).family(), QStringLiteral("Liberation Sans"));
  EXPECT_EQ(View()->font().pixelSize(), 11);
}

}  // namespace
}  // namespace platform::ui::testing
