/*
 * Turns presses, releases, moving keys and SetItemState calls on a report list into item state
 * changes. Each such operation first works out a list of changes without altering anything, and
 * Apply then stores them, has the window show them and notifies the parent. The state of each row
 * lives in a vector indexed by row, shadowed by an ordered set of the rows whose state is not 0,
 * so the two must be updated together. Whatever inserts, deletes or reorders rows also advances a
 * generation counter, which lets Apply notice that a notification handler has changed the rows
 * under it.
 */
#include "platform/ui/list_behaviour.h"

#include <algorithm>
#include <utility>

#include "platform/ui/list_sort.h"

namespace platform::ui {
namespace {

constexpr std::uint32_t kSelectedAndFocused = LVIS_SELECTED | LVIS_FOCUSED;

}  // namespace

std::optional<ListKey> ListKeyOf(WParam virtualKey) {
  switch (virtualKey) {
    case VK_UP:
      return ListKey::Up;
    case VK_DOWN:
      return ListKey::Down;
    case VK_PRIOR:
      return ListKey::PageUp;
    case VK_NEXT:
      return ListKey::PageDown;
    case VK_HOME:
      return ListKey::Home;
    case VK_END:
      return ListKey::End;
    default:
      return std::nullopt;
  }
}

CListBehaviour::CListBehaviour(IListWindow& listWindow, ControlId listId, bool singleSelectionList)
    : window(listWindow), id(listId), singleSelection(singleSelectionList) {}

// The index is not checked here: outside 0 to RowCount() the vector insert is undefined. A mark of
// -1 is below every valid index and so stays -1.
void CListBehaviour::RowInserted(int index) {
  ++rowsGeneration;
  states.insert(states.begin() + index, 0);
  if (selectionMark >= index) ++selectionMark;
  // Appending, or inserting below the last row with a state, leaves the set as it is, so filling a
  // long list does not rebuild it for each row.
  if (rowsWithState.empty() || *rowsWithState.rbegin() < index) return;
  std::set<int> moved;
  for (const int row : rowsWithState) moved.insert(row >= index ? row + 1 : row);
  rowsWithState = std::move(moved);
}

// A press in progress is kept, so the release after it still notifies a click.
void CListBehaviour::AllRowsDeleted() {
  ++rowsGeneration;
  states.clear();
  rowsWithState.clear();
  selectionMark = -1;
}

std::vector<std::size_t> CListBehaviour::Sort(const std::vector<std::uintptr_t>& data,
                                              const std::function<int(std::uintptr_t, std::uintptr_t)>& compare) {
  std::vector<std::size_t> order = StableOrderByItemData(data, compare);
  Reorder(order);
  return order;
}

std::optional<std::vector<std::size_t>> CListBehaviour::SortByKeys(const std::vector<std::uintptr_t>& data,
                                                                   const ListSortKeys& keysOf) {
  const std::optional<std::vector<std::int64_t>> keys = keysOf(data);
  // Checked before anything moves, since Reorder reads one position per row.
  if (!keys || keys->size() != data.size()) return std::nullopt;
  std::vector<std::size_t> order = StableOrderByKeys(*keys);
  Reorder(order);
  return order;
}

// The order must be a permutation of all the rows. With order {2, 0, 1} old row 2 comes first, and
// a mark on old row 0 becomes 1, the position where 0 stands.
void CListBehaviour::Reorder(const std::vector<std::size_t>& order) {
  ++rowsGeneration;
  std::vector<std::uint32_t> sorted(order.size());
  rowsWithState.clear();
  int newMark = -1;
  for (std::size_t position = 0; position < order.size(); ++position) {
    const auto row = static_cast<int>(position);
    sorted[position] = states[order[position]];
    if (sorted[position] != 0) rowsWithState.insert(row);
    if (static_cast<int>(order[position]) == selectionMark) newMark = row;
  }
  states = std::move(sorted);
  // A mark that names no row stays as it was.
  if (IsRow(selectionMark)) selectionMark = newMark;
}

std::uint32_t CListBehaviour::State(int row, std::uint32_t mask) const { return IsRow(row) ? StateOf(row) & mask : 0; }

void CListBehaviour::SetItemState(int row, std::uint32_t state, std::uint32_t mask) {
  // Row -1 has to be caught before IsRow, which rejects it; other rows out of range are ignored.
  if (row == -1) {
    Apply(ChangesForAllRows(state, mask));
    return;
  }
  if (IsRow(row)) Apply(ChangesForRow(row, state, mask));
}

std::vector<int> CListBehaviour::SelectedRows() const {
  std::vector<int> selected;
  for (const int row : rowsWithState) {
    if ((StateOf(row) & LVIS_SELECTED) != 0) selected.push_back(row);
  }
  return selected;
}

int CListBehaviour::FocusedRow() const {
  for (const int row : rowsWithState) {
    if ((StateOf(row) & LVIS_FOCUSED) != 0) return row;
  }
  return -1;
}

void CListBehaviour::LeftButtonDown(int row) {
  pressed = true;
  if (!IsRow(row)) {
    Apply(ClearSelection());
    return;
  }
  // The mark is in place before the notifications, which read it.
  selectionMark = row;
  Apply(SelectOnly(row));
}

void CListBehaviour::LeftButtonUp(int row, Point clientPoint) {
  if (!pressed) return;
  // Cleared before notifying, so that a release arriving from within the handler is not a second
  // click.
  pressed = false;
  NotifyInfo click;
  click.code = NM_CLICK;
  click.item = row;
  click.point = clientPoint;
  Notify(click);
}

void CListBehaviour::MoveByKey(ListKey key) {
  if (RowCount() == 0) return;
  const int focused = FocusedRow();
  // A page is one row short of what is shown, so one row stays in view as context; at least 1
  // keeps the key moving in a tiny window. With 10 rows shown whole the page is 9.
  const int page = std::max(1, window.RowsPerPage() - 1);
  int target = focused;
  switch (key) {
    case ListKey::Up:
      target = focused - 1;
      break;
    case ListKey::Down:
      target = focused + 1;
      break;
    case ListKey::PageUp:
      target = focused - page;
      break;
    case ListKey::PageDown:
      // Without a focused row this counts from row 0 rather than -1, so a page of 9 lands on row
      // 9, not 8. The other keys may leave the range here and are clamped below.
      target = std::max(focused, 0) + page;
      break;
    case ListKey::Home:
      target = 0;
      break;
    case ListKey::End:
      target = RowCount() - 1;
      break;
  }
  target = std::clamp(target, 0, RowCount() - 1);
  // Set before Apply, so that handlers of the notifications already read the new mark.
  selectionMark = target;
  window.ScrollIntoView(target);
  Apply(SelectOnly(target));
}

void CListBehaviour::HeaderClicked(int column) {
  NotifyInfo info;
  info.code = HDN_ITEMCLICKW;
  info.item = column;
  window.NotifyParent(info);
}

std::u16string_view CListBehaviour::AskText(int row, int column) const {
  // The parent answers by writing through the pointer to this view; without an answer it stays
  // empty. The characters are not copied, so the view lasts only as long as the answerer keeps
  // them.
  std::u16string_view text;
  NotifyInfo info;
  info.idFrom = id;
  info.code = LVN_GETDISPINFOW;
  info.item = row;
  info.subItem = column;
  info.text = &text;
  window.NotifyParent(info);
  return text;
}

std::uint32_t CListBehaviour::ExclusiveBits(std::uint32_t gained) const {
  std::uint32_t exclusive = gained & LVIS_FOCUSED;
  if (singleSelection) exclusive |= gained & LVIS_SELECTED;
  return exclusive;
}

std::vector<ListStateChange> CListBehaviour::ChangesForRow(int row, std::uint32_t state, std::uint32_t mask) const {
  const std::uint32_t before = StateOf(row);
  const std::uint32_t after = (before & ~mask) | (state & mask);
  // Only bits the row newly gains are taken from others; setting a state it already has disturbs
  // no other row.
  const std::uint32_t exclusive = ExclusiveBits(after & ~before);
  std::vector<ListStateChange> changes;
  for (const int other : rowsWithState) {
    const std::uint32_t otherState = StateOf(other);
    if (other != row && (otherState & exclusive) != 0) {
      changes.push_back(ListStateChange{other, otherState, otherState & ~exclusive});
    }
  }
  if (after != before) changes.push_back(ListStateChange{row, before, after});
  return changes;
}

std::vector<ListStateChange> CListBehaviour::ChangesForAllRows(std::uint32_t state, std::uint32_t mask) const {
  const std::uint32_t set = state & mask;
  // Rows are changed in order, each taking the exclusive states from those before it.
  const std::uint32_t exclusive = ExclusiveBits(set);
  const int last = RowCount() - 1;
  const auto change = [&](int row, std::vector<ListStateChange>& changes) {
    const std::uint32_t before = StateOf(row);
    std::uint32_t after = (before & ~mask) | set;
    // With three rows, setting LVIS_FOCUSED on all leaves it on row 2 only, and a row 0 that had
    // it loses it.
    if (row != last) after &= ~exclusive;
    if (after != before) changes.push_back(ListStateChange{row, before, after});
  };
  std::vector<ListStateChange> changes;
  if (set == 0) {
    // Only rows that have a state can lose one.
    for (const int row : rowsWithState) change(row, changes);
  } else {
    for (int row = 0; row <= last; ++row) change(row, changes);
  }
  return changes;
}

// The row must exist, as StateOf does not check it. Bits other than selected and focused are kept
// on every row.
std::vector<ListStateChange> CListBehaviour::SelectOnly(int row) const {
  std::vector<ListStateChange> changes;
  for (const int other : rowsWithState) {
    const std::uint32_t state = StateOf(other);
    if (other != row && (state & kSelectedAndFocused) != 0) {
      changes.push_back(ListStateChange{other, state, state & ~kSelectedAndFocused});
    }
  }
  const std::uint32_t state = StateOf(row);
  if ((state & kSelectedAndFocused) != kSelectedAndFocused) {
    changes.push_back(ListStateChange{row, state, state | kSelectedAndFocused});
  }
  return changes;
}

std::vector<ListStateChange> CListBehaviour::ClearSelection() const {
  std::vector<ListStateChange> changes;
  for (const int row : rowsWithState) {
    const std::uint32_t state = StateOf(row);
    if ((state & LVIS_SELECTED) != 0) changes.push_back(ListStateChange{row, state, state & ~LVIS_SELECTED});
  }
  return changes;
}

void CListBehaviour::Apply(std::vector<ListStateChange> changes) {
  if (changes.empty()) return;
  // Changes that gain no bit go first. In a list with multiple selection, where row 1 of three is
  // selected and focused, selecting all while clearing the focus notifies row 1, then 0 and 2.
  std::stable_partition(changes.begin(), changes.end(),
                        [](const ListStateChange& change) { return (change.newState & ~change.oldState) == 0; });
  for (const ListStateChange& change : changes) {
    states[static_cast<std::size_t>(change.row)] = change.newState;
    if (change.newState == 0) {
      rowsWithState.erase(change.row);
    } else {
      rowsWithState.insert(change.row);
    }
  }
  window.ShowStates(changes);
  // State changes made by a handler do not advance the generation, so the remaining notifications
  // still go out, with the states recorded in this list.
  const std::uint64_t generation = rowsGeneration;
  for (const ListStateChange& change : changes) {
    if (rowsGeneration != generation) return;
    NotifyInfo info;
    info.code = LVN_ITEMCHANGED;
    info.item = change.row;
    info.newState = change.newState;
    info.oldState = change.oldState;
    info.changed = LVIF_STATE;
    Notify(info);
  }
}

void CListBehaviour::Notify(NotifyInfo info) {
  info.idFrom = id;
  window.NotifyParent(info);
}

}  // namespace platform::ui
