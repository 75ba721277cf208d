#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include "platform/ui/list_sort.h"
#include "platform/ui/messages.h"

namespace platform::ui {

// The keys the list answers by itself.
enum class ListKey { Up, Down, PageUp, PageDown, Home, End };

// The key of a WM_KEYDOWN, or none for a key the list leaves to others.
std::optional<ListKey> ListKeyOf(WParam virtualKey);

// One row's change of state, as LVN_ITEMCHANGED tells it.
struct ListStateChange {
  int row = 0;
  std::uint32_t oldState = 0;
  std::uint32_t newState = 0;
};

// What a backend's list window does for the behaviour: everything that depends on how the rows
// are drawn and scrolled.
class IListWindow {
 public:
  virtual ~IListWindow() = default;
  // Shows the states the rows have now; `changes` are those that just changed.
  virtual void ShowStates(const std::vector<ListStateChange>& changes) = 0;
  // Sends WM_NOTIFY to the dialog.
  virtual void NotifyParent(const NotifyInfo& info) = 0;
  // How many rows the client area shows whole.
  virtual int RowsPerPage() const = 0;
  // Scrolls the least that shows the whole row.
  virtual void ScrollIntoView(int row) = 0;
};

// The platform's list view in report mode, as both window backends behave: the rows' item
// states, the selection mark, the focused row, and what a press, a release and the moving keys
// do to them. The backends own one each and mirror what it decides; the rows' texts and item
// data stay with the backend, which tells the behaviour when rows come, go or move.
//
// The rules:
// - a left-button press selects and focuses the row under the point and no other, after making
//   it the selection mark; a press below the rows clears the selection and keeps the focus and
//   the mark. The release that follows notifies NM_CLICK with the row under its point (-1 for
//   none), also when the rows were emptied meanwhile; a release without a press is no click;
// - Up, Down, Page Up, Page Down, Home and End move the selection, the focus and the mark from
//   the focused row (without one, from before the first row), clamped to the rows, and scroll the
//   new row into view; a page is one row less than the client area shows whole, at least one;
// - one row has the focus, and a list with LVS_SINGLESEL has one selected row: a row that gains
//   the focus (or the selection there) takes it from every other row. SetItemState for row -1
//   changes every row by the same rule, so the last row is the one that keeps such a state;
// - every operation first gives the rows all their new states and shows them, then notifies
//   LVN_ITEMCHANGED once per changed row, the rows that only lose first, each group in row
//   order. Rows that come, go or move meanwhile (a handler empties the list) end the
//   notifications of that operation;
// - a callback cell's text is asked of the parent (LVN_GETDISPINFOW) each time it is needed,
//   with the row and column, and no state is changed by it;
// - SetItemState never moves the mark; inserting a row at or before the mark moves it down with
//   its row; sorting carries every row's state and the mark with its row and notifies nothing;
//   emptying the list clears the states and the mark, without notifications.
//
// Where the backends differ, and why: only in what a real window has and a headless one has not.
// - Painting: the headless list paints nothing; the Qt list shows the states through its
//   QTreeView's selection model (ShowStates), highlighting every column only with
//   LVS_EX_FULLROWSELECT.
// - Geometry: the headless list places rows at fixed heights below a fixed header, as wide as
//   its client area; the Qt list takes row height, header and column widths from the widget and
//   its font, and its client area is the viewport below the header. So ItemRect, HitTest and
//   the page of Page Up and Page Down (RowsPerPage) are each backend's own.
// - Scrolling: the headless list moves its first shown row; the Qt list scrolls the view
//   (ScrollIntoView).
// - Input: each backend turns its own events into the calls below, gives the list the keyboard
//   focus on a press and keeps a disabled list's input from the behaviour.
class CListBehaviour {
 public:
  CListBehaviour(IListWindow& window, ControlId id, bool singleSelection);

  int RowCount() const { return static_cast<int>(states.size()); }
  bool IsRow(int row) const { return row >= 0 && row < RowCount(); }
  // A new row without state at `index`, which must lie within 0 and RowCount().
  void RowInserted(int index);
  void AllRowsDeleted();
  // The stable order of the rows by `compare` on their item data (one per row, in row order);
  // the states and the mark follow their rows. Answers, for every new position, the row's old
  // index, so that the backend moves its own rows alike.
  std::vector<std::size_t> Sort(const std::vector<std::uintptr_t>& data,
                                const std::function<int(std::uintptr_t, std::uintptr_t)>& compare);
  // The same by keys that `keysOf` works out once from the item data; nothing, and no row moved,
  // when it gives none (or not one per row).
  std::optional<std::vector<std::size_t>> SortByKeys(const std::vector<std::uintptr_t>& data,
                                                     const ListSortKeys& keysOf);

  std::uint32_t State(int row, std::uint32_t mask) const;
  // Row -1 is every row.
  void SetItemState(int row, std::uint32_t state, std::uint32_t mask);
  int SelectionMark() const { return selectionMark; }
  void SetSelectionMark(int row) { selectionMark = row; }
  // In row order.
  std::vector<int> SelectedRows() const;
  // -1 for none.
  int FocusedRow() const;

  // Input, once the backend has found the row under the point (-1 for none) and given the
  // list the keyboard focus.
  void LeftButtonDown(int row);
  void LeftButtonUp(int row, Point clientPoint);
  void MoveByKey(ListKey key);
  // A click on the header of a column notifies HDN_ITEMCLICKW from control ID 0.
  void HeaderClicked(int column);
  // The text of a callback cell, as the parent answers LVN_GETDISPINFOW; to be read at once.
  std::u16string_view AskText(int row, int column) const;

 private:
  // The states and the mark follow their rows to the positions of `order`.
  void Reorder(const std::vector<std::size_t>& order);
  std::uint32_t StateOf(int row) const { return states[static_cast<std::size_t>(row)]; }
  // The bits that only one row may hold, of those gained.
  std::uint32_t ExclusiveBits(std::uint32_t gained) const;
  std::vector<ListStateChange> ChangesForRow(int row, std::uint32_t state, std::uint32_t mask) const;
  std::vector<ListStateChange> ChangesForAllRows(std::uint32_t state, std::uint32_t mask) const;
  // The changes that leave `row` the only selected row, and focused.
  std::vector<ListStateChange> SelectOnly(int row) const;
  std::vector<ListStateChange> ClearSelection() const;
  // Sets the states, shows them, then notifies each change.
  void Apply(std::vector<ListStateChange> changes);
  void Notify(NotifyInfo info);

  IListWindow& window;
  ControlId id = 0;
  bool singleSelection = false;
  std::vector<std::uint32_t> states;
  // So that selecting one row among a hundred thousand visits only the few with a state.
  std::set<int> rowsWithState;
  int selectionMark = -1;
  bool pressed = false;
  // Counts the times rows came, went or moved, so that notifications about rows that are no
  // longer where they were stop.
  std::uint64_t rowsGeneration = 0;
};

}  // namespace platform::ui
