#include "platform/ui/headless/headless_list_view.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "platform/ui/headless/headless_backend.h"
#include "platform/ui/headless/headless_dialog.h"

namespace platform::ui {
namespace {

constexpr std::uint32_t kSelectedAndFocused = LVIS_SELECTED | LVIS_FOCUSED;

}  // namespace

CHeadlessListView::CHeadlessListView(CHeadlessBackend& backend, CHeadlessDialog& dialog, HeadlessWindowDescription description)
    : CHeadlessWindow(backend, &dialog, &dialog, std::move(description)), headerFont(GetFont()) {}

void CHeadlessListView::InsertColumn(int index, const ListColumn& column) {
  if (index < 0) return;
  const auto at = static_cast<std::size_t>(std::min(index, ColumnCount()));
  columns.insert(columns.begin() + static_cast<std::ptrdiff_t>(at), column);
  if (at == 0) return;  // column 0 keeps the rows' own texts
  for (Row& row : rows) {
    if (row.texts.size() > at) row.texts.insert(row.texts.begin() + static_cast<std::ptrdiff_t>(at), std::u16string());
  }
}

void CHeadlessListView::DeleteColumn(int index) {
  if (index < 0 || index >= ColumnCount()) return;
  const auto at = static_cast<std::size_t>(index);
  columns.erase(columns.begin() + index);
  for (Row& row : rows) {
    if (row.texts.size() > at) row.texts.erase(row.texts.begin() + index);
  }
}

ListColumn CHeadlessListView::Column(int index) const {
  if (index < 0 || index >= ColumnCount()) return ListColumn{};
  return columns[static_cast<std::size_t>(index)];
}

void CHeadlessListView::SetColumnCaption(int index, std::u16string_view caption) {
  if (index < 0 || index >= ColumnCount()) return;
  columns[static_cast<std::size_t>(index)].caption = caption;
}

void CHeadlessListView::SetColumnWidth(int index, int width) {
  if (index < 0 || index >= ColumnCount()) return;
  columns[static_cast<std::size_t>(index)].width = width;
}

int CHeadlessListView::WidestTextWidth(int column) const {
  if (column < 0 || column >= ColumnCount() || rows.empty()) return 0;
  const FontHandle font = GetFont();
  const LogicalFont* definition = font ? &font->Definition() : nullptr;
  int widest = 0;
  for (int row = 0; row < ItemCount(); ++row)
    widest = std::max(widest, backend.Measurer()(definition, ItemText(row, column)).cx);
  return widest + 2 * kCellMargin;
}

int CHeadlessListView::InsertItem(int index, std::u16string_view text) {
  if (index < 0) return -1;
  const int at = std::min(index, ItemCount());
  Row row;
  row.texts.emplace_back(text);
  rows.insert(rows.begin() + at, std::move(row));
  if (selectionMark >= at) ++selectionMark;
  for (int& flagged : flaggedRows) {
    if (flagged >= at) ++flagged;
  }
  return at;
}

void CHeadlessListView::SetItemText(int row, int column, std::u16string_view text) {
  if (!IsRow(row) || column < 0 || column >= std::max(1, ColumnCount())) return;
  std::vector<std::u16string>& texts = rows[static_cast<std::size_t>(row)].texts;
  if (texts.size() <= static_cast<std::size_t>(column)) texts.resize(static_cast<std::size_t>(column) + 1);
  texts[static_cast<std::size_t>(column)] = text;
}

std::u16string CHeadlessListView::ItemText(int row, int column) const {
  if (!IsRow(row) || column < 0) return std::u16string();
  const std::vector<std::u16string>& texts = rows[static_cast<std::size_t>(row)].texts;
  return static_cast<std::size_t>(column) < texts.size() ? texts[static_cast<std::size_t>(column)] : std::u16string();
}

void CHeadlessListView::SetItemData(int row, std::uintptr_t data) {
  if (IsRow(row)) rows[static_cast<std::size_t>(row)].data = data;
}

std::uintptr_t CHeadlessListView::ItemData(int row) const {
  return IsRow(row) ? rows[static_cast<std::size_t>(row)].data : 0;
}

void CHeadlessListView::DeleteAllItems() {
  rows.clear();
  flaggedRows.clear();
  selectionMark = -1;
  topRow = 0;
  pressed = false;
}

std::uint32_t CHeadlessListView::ItemState(int row, std::uint32_t mask) const {
  return IsRow(row) ? rows[static_cast<std::size_t>(row)].state & mask : 0;
}

void CHeadlessListView::SetItemState(int row, std::uint32_t state, std::uint32_t mask) {
  if (row == -1) {
    for (int i = 0; i < ItemCount(); ++i) {
      ChangeState(i, (rows[static_cast<std::size_t>(i)].state & ~mask) | (state & mask));
    }
    return;
  }
  if (!IsRow(row)) return;
  const std::uint32_t gained = state & mask;
  if ((gained & LVIS_FOCUSED) != 0) ClearStateExcept(LVIS_FOCUSED, row);
  if ((gained & LVIS_SELECTED) != 0 && IsSingleSelection()) ClearStateExcept(LVIS_SELECTED, row);
  if (!IsRow(row)) return;  // a handler emptied the list meanwhile
  ChangeState(row, (rows[static_cast<std::size_t>(row)].state & ~mask) | gained);
}

std::optional<Rect> CHeadlessListView::ItemRect(int row) const {
  if (!IsRow(row)) return std::nullopt;
  return Rect::FromXYWH(0, kHeaderHeight + (row - topRow) * kRowHeight, ClientSize().cx, kRowHeight);
}

int CHeadlessListView::HitTest(Point clientPoint) const {
  const Size client = ClientSize();
  // Only rows in view are hit: a point below the visible area finds none.
  if (clientPoint.x < 0 || clientPoint.x >= client.cx || clientPoint.y < kHeaderHeight || clientPoint.y >= client.cy)
    return -1;
  const int row = topRow + (clientPoint.y - kHeaderHeight) / kRowHeight;
  return IsRow(row) ? row : -1;
}

void CHeadlessListView::SortItems(const std::function<int(std::uintptr_t, std::uintptr_t)>& compare) {
  std::vector<std::size_t> order(rows.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return compare(rows[a].data, rows[b].data) < 0; });
  std::vector<Row> sorted;
  sorted.reserve(rows.size());
  int newMark = -1;
  for (std::size_t position = 0; position < order.size(); ++position) {
    if (static_cast<int>(order[position]) == selectionMark) newMark = static_cast<int>(position);
    sorted.push_back(std::move(rows[order[position]]));
  }
  rows = std::move(sorted);
  selectionMark = newMark;
  flaggedRows.clear();
  for (int i = 0; i < ItemCount(); ++i) {
    if (rows[static_cast<std::size_t>(i)].state != 0) flaggedRows.push_back(i);
  }
}

void CHeadlessListView::SetHeaderFont(const FontHandle& font, bool redraw) {
  headerFont = font;
  headerFontRedrawn = redraw;
}

void CHeadlessListView::SetFont(const FontHandle& font, bool redraw) {
  CHeadlessWindow::SetFont(font, redraw);
  SetHeaderFont(font, redraw);
}

void CHeadlessListView::SetExtendedStyle(std::uint32_t mask, std::uint32_t style) {
  const std::uint32_t changed = mask == 0 ? ~std::uint32_t{0} : mask;
  extendedStyle = (extendedStyle & ~changed) | (style & changed);
}

bool CHeadlessListView::ClickRow(int row) {
  if (!IsRow(row)) return false;
  EnsureVisible(row);
  const Rect rect = *ItemRect(row);
  return ClickAt(Point{rect.left + 2, rect.top + 2});
}

bool CHeadlessListView::ClickHeader(int column) {
  if (!AcceptsUserInput() || column < 0 || column >= ColumnCount()) return false;
  NotifyInfo info;
  info.idFrom = 0;
  info.code = HDN_ITEMCLICKW;
  info.item = column;
  Notify(info);
  return true;
}

std::vector<int> CHeadlessListView::SelectedRows() const {
  std::vector<int> selected;
  for (int row : flaggedRows) {
    if ((rows[static_cast<std::size_t>(row)].state & LVIS_SELECTED) != 0) selected.push_back(row);
  }
  std::sort(selected.begin(), selected.end());
  return selected;
}

int CHeadlessListView::FocusedRow() const {
  for (int row : flaggedRows) {
    if ((rows[static_cast<std::size_t>(row)].state & LVIS_FOCUSED) != 0) return row;
  }
  return -1;
}

LResult CHeadlessListView::ProcessMessage(const Message& message) {
  switch (message.code) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
      SetFocus();
      pressed = true;
      const int row = HitTest(MessagePoint(message));
      if (row >= 0) {
        SelectAndFocus(row);
      } else {
        ClearStateExcept(LVIS_SELECTED, -1);
      }
      return 0;
    }
    case WM_LBUTTONUP: {
      if (!pressed) return 0;
      pressed = false;
      NotifyInfo info;
      info.idFrom = Id();
      info.code = NM_CLICK;
      info.point = MessagePoint(message);
      info.item = HitTest(info.point);
      Notify(info);
      return 0;
    }
    case WM_KEYDOWN: {
      const int key = static_cast<int>(message.wParam);
      if ((key != VK_UP && key != VK_DOWN) || rows.empty()) break;
      const int focused = FocusedRow();
      const int step = key == VK_DOWN ? 1 : -1;
      const int next = focused < 0 ? 0 : std::clamp(focused + step, 0, ItemCount() - 1);
      EnsureVisible(next);
      SelectAndFocus(next);
      return 0;
    }
    default:
      break;
  }
  return CHeadlessWindow::ProcessMessage(message);
}

void CHeadlessListView::ChangeState(int row, std::uint32_t newState) {
  Row& target = rows[static_cast<std::size_t>(row)];
  const std::uint32_t oldState = target.state;
  if (newState == oldState) return;
  target.state = newState;
  if (oldState == 0) flaggedRows.push_back(row);
  if (newState == 0) flaggedRows.erase(std::find(flaggedRows.begin(), flaggedRows.end(), row));
  NotifyItemChanged(row, newState, oldState);
}

void CHeadlessListView::ClearStateExcept(std::uint32_t bits, int keep) {
  // Only rows with a state can lose one; a handler may change the list meanwhile, so each row
  // is checked again before it changes.
  const std::vector<int> candidates = flaggedRows;
  for (int i : candidates) {
    if (i == keep || !IsRow(i)) continue;
    const std::uint32_t state = rows[static_cast<std::size_t>(i)].state;
    if ((state & bits) != 0) ChangeState(i, state & ~bits);
  }
}

void CHeadlessListView::EnsureVisible(int row) {
  const int visibleRows = std::max(1, (ClientSize().cy - kHeaderHeight) / kRowHeight);
  if (row < topRow)
    topRow = row;
  else if (row >= topRow + visibleRows)
    topRow = row - visibleRows + 1;
}

void CHeadlessListView::SelectAndFocus(int row) {
  selectionMark = row;
  ClearStateExcept(kSelectedAndFocused, row);
  if (IsRow(row)) ChangeState(row, rows[static_cast<std::size_t>(row)].state | kSelectedAndFocused);
}

void CHeadlessListView::NotifyItemChanged(int row, std::uint32_t newState, std::uint32_t oldState) {
  NotifyInfo info;
  info.idFrom = Id();
  info.code = LVN_ITEMCHANGED;
  info.item = row;
  info.newState = newState;
  info.oldState = oldState;
  info.changed = LVIF_STATE;
  Notify(info);
}

void CHeadlessListView::Notify(const NotifyInfo& info) {
  Message message;
  message.code = WM_NOTIFY;
  message.wParam = static_cast<WParam>(info.idFrom);
  message.notify = &info;
  Dialog()->Deliver(message);
}

}  // namespace platform::ui
