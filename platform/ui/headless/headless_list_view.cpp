/*
 * Stores the columns, rows and scroll position of a list view and leaves the reaction to clicks,
 * keys and sorting to behaviour. Mouse messages are turned into row numbers by HitTest, the
 * inverse of ItemRect, and passed on. Sorting goes the other way: behaviour works out an order
 * from the rows' item data and MoveRows applies it. Rows are changed before behaviour is told, so
 * it finds the list in its new state.
 */
#include "platform/ui/headless/headless_list_view.h"

#include <algorithm>
#include <utility>

#include "platform/ui/headless/headless_backend.h"
#include "platform/ui/headless/headless_dialog.h"

namespace platform::ui {

CHeadlessListView::CHeadlessListView(CHeadlessBackend& backend, CHeadlessDialog& dialog, HeadlessWindowDescription description)
    : CHeadlessWindow(backend, &dialog, &dialog, std::move(description)),
      behaviour(*this, Id(), (Style() & LVS_SINGLESEL) != 0),
      headerFont(GetFont()) {}

void CHeadlessListView::InsertColumn(int index, const ListColumn& column) {
  if (index < 0) return;
  // An index past the end appends: with two columns, index 9 inserts at 2.
  const auto at = static_cast<std::size_t>(std::min(index, ColumnCount()));
  columns.insert(columns.begin() + static_cast<std::ptrdiff_t>(at), column);
  if (at == 0) return;  // column 0 keeps the rows' own texts
  for (Row& row : rows) row.texts.InsertColumn(static_cast<int>(at));
}

void CHeadlessListView::DeleteColumn(int index) {
  if (index < 0 || index >= ColumnCount()) return;
  columns.erase(columns.begin() + index);
  // Passed on to the rows for column 0 as well, unlike an insertion at 0, which leaves their texts
  // where they are.
  for (Row& row : rows) row.texts.RemoveColumn(index);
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

// Measures the cell texts alone, not the caption, in the control's current font. An empty list
// gives 0 without the margins; texts 30 and 42 pixels wide give 42 plus a margin on both sides.
int CHeadlessListView::WidestTextWidth(int column) const {
  if (column < 0 || column >= ColumnCount() || rows.empty()) return 0;
  const FontHandle font = GetFont();
  const LogicalFont* definition = font ? &font->Definition() : nullptr;
  int widest = 0;
  for (int row = 0; row < ItemCount(); ++row)
    widest = std::max(widest, backend.Measurer()(definition, Cell(row, column)).cx);
  return widest + 2 * kCellMargin;
}

int CHeadlessListView::InsertItem(int index, std::u16string_view text) {
  // The limit is checked before the index is clamped, so a full list refuses every insertion with
  // -1. Otherwise index 10 in a list of two rows inserts at 2, and the caller gets 2 back.
  if (index < 0 || (rowLimit && ItemCount() >= *rowLimit)) return -1;
  const int at = std::min(index, ItemCount());
  rows.insert(rows.begin() + at, Row{CListRowTexts(text)});
  behaviour.RowInserted(at);
  return at;
}

void CHeadlessListView::SetItemText(int row, int column, std::u16string_view text) {
  // A list without columns still takes a text for column 0, hence the minimum of one.
  if (!IsRow(row) || column < 0 || column >= std::max(1, ColumnCount())) return;
  rows[static_cast<std::size_t>(row)].texts.Set(column, text);
}

std::u16string CHeadlessListView::ItemText(int row, int column) const { return std::u16string(Cell(row, column)); }

bool CHeadlessListView::ItemTextEmpty(int row, int column) const { return Cell(row, column).empty(); }

std::u16string_view CHeadlessListView::Cell(int row, int column) const {
  if (!IsRow(row) || column < 0) return {};
  const CListRowTexts& texts = rows[static_cast<std::size_t>(row)].texts;
  // A callback cell is asked for anew on each read. The result is a view of text held elsewhere,
  // which is why ItemText hands out a copy.
  return texts.IsCallback(column) ? behaviour.AskText(row, column) : texts.Stored(column);
}

void CHeadlessListView::SetItemData(int row, std::uintptr_t data) {
  if (IsRow(row)) rows[static_cast<std::size_t>(row)].data = data;
}

std::uintptr_t CHeadlessListView::ItemData(int row) const {
  return IsRow(row) ? rows[static_cast<std::size_t>(row)].data : 0;
}

void CHeadlessListView::DeleteAllItems() {
  rows.clear();
  // Without this, the first rows of a refilled list would be placed above the header by ItemRect.
  topRow = 0;
  behaviour.AllRowsDeleted();
}

std::optional<Rect> CHeadlessListView::ItemRect(int row) const {
  if (!IsRow(row)) return std::nullopt;
  // Rows scrolled out of view get a rectangle too: with topRow 3, row 1 starts two row heights
  // above the first visible place.
  return Rect::FromXYWH(0, kHeaderHeight + (row - topRow) * kRowHeight, ClientSize().cx, kRowHeight);
}

int CHeadlessListView::HitTest(Point clientPoint) const {
  const Size client = ClientSize();
  // Only rows in view are hit: a point below the visible area finds none.
  if (clientPoint.x < 0 || clientPoint.x >= client.cx || clientPoint.y < kHeaderHeight || clientPoint.y >= client.cy)
    return -1;
  // The check against kHeaderHeight above matters here, as division rounds toward zero and a point
  // just inside the header would otherwise count as topRow. With topRow 2, a point one and a half
  // row heights below the header is in row 3.
  const int row = topRow + (clientPoint.y - kHeaderHeight) / kRowHeight;
  return IsRow(row) ? row : -1;
}

void CHeadlessListView::SortItems(const std::function<int(std::uintptr_t, std::uintptr_t)>& compare) {
  MoveRows(behaviour.Sort(RowsItemData(), compare));
}

bool CHeadlessListView::SortItemsByKeys(const ListSortKeys& keysOf) {
  const std::optional<std::vector<std::size_t>> order = behaviour.SortByKeys(RowsItemData(), keysOf);
  // Without an order the rows stay as they are.
  if (!order) return false;
  MoveRows(*order);
  return true;
}

std::vector<std::uintptr_t> CHeadlessListView::RowsItemData() const {
  std::vector<std::uintptr_t> data(rows.size());
  for (std::size_t row = 0; row < rows.size(); ++row) data[row] = rows[row].data;
  return data;
}

// Entry i of the order is the old index of the row that moves to i: {2, 0, 1} puts the old row 2
// first. Each old index must appear exactly once, since rows are moved out and a missing one would
// be lost. The scroll position is kept.
void CHeadlessListView::MoveRows(const std::vector<std::size_t>& order) {
  std::vector<Row> sorted;
  sorted.reserve(rows.size());
  for (const std::size_t old : order) sorted.push_back(std::move(rows[old]));
  rows = std::move(sorted);
}

void CHeadlessListView::SetHeaderFont(const FontHandle& font, bool redraw) {
  headerFont = font;
  headerFontRedrawn = redraw;
}

void CHeadlessListView::SetFont(const FontHandle& font, bool redraw) {
  CHeadlessWindow::SetFont(font, redraw);
  // This replaces a header font set earlier, so a separate one has to be set after the control's
  // font.
  SetHeaderFont(font, redraw);
}

void CHeadlessListView::SetExtendedStyle(std::uint32_t mask, std::uint32_t style) {
  // A mask of 0 means all bits. With mask 0x20 and style 0x21 only bit 0x20 is set, and bit 0x01
  // keeps its old value.
  const std::uint32_t changed = mask == 0 ? ~std::uint32_t{0} : mask;
  extendedStyle = (extendedStyle & ~changed) | (style & changed);
}

bool CHeadlessListView::ClickRow(int row) {
  if (!IsRow(row)) return false;
  // HitTest finds only rows in view, so the row is scrolled there before its rectangle is taken.
  ScrollIntoView(row);
  const Rect rect = *ItemRect(row);
  return ClickAt(Point{rect.left + 2, rect.top + 2});
}

bool CHeadlessListView::ClickHeader(int column) {
  // HitTest knows no header, so this click goes straight to behaviour and has to check for itself
  // that the control takes input.
  if (!AcceptsUserInput() || column < 0 || column >= ColumnCount()) return false;
  MouseActivateDialog();
  behaviour.HeaderClicked(column);
  return true;
}

LResult CHeadlessListView::ProcessMessage(const Message& message) {
  switch (message.code) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      SetFocus();
      // A press beside the rows is reported too, as row -1.
      behaviour.LeftButtonDown(HitTest(MessagePoint(message)));
      return 0;
    case WM_LBUTTONUP: {
      const Point point = MessagePoint(message);
      behaviour.LeftButtonUp(HitTest(point), point);
      return 0;
    }
    case WM_KEYDOWN:
      // Other keys, and every key while the list is empty, get the base class's processing.
      if (const std::optional<ListKey> key = ListKeyOf(message.wParam); key && !rows.empty()) {
        behaviour.MoveByKey(*key);
        return 0;
      }
      break;
    default:
      break;
  }
  return CHeadlessWindow::ProcessMessage(message);
}

// Counts whole rows only: room for four and a half gives 4, and a client area shorter than the
// header gives 0.
int CHeadlessListView::VisibleRows() const { return std::max(0, (ClientSize().cy - kHeaderHeight) / kRowHeight); }

void CHeadlessListView::ScrollIntoView(int row) {
  // Scrolls no further than needed: with four visible rows and topRow 0, row 6 sets topRow to 3.
  // At least one row is assumed, because with 0 the formula would put topRow past the row asked
  // for.
  const int visibleRows = std::max(1, VisibleRows());
  if (row < topRow)
    topRow = row;
  else if (row >= topRow + visibleRows)
    topRow = row - visibleRows + 1;
}

void CHeadlessListView::NotifyParent(const NotifyInfo& info) {
  Message message;
  message.code = WM_NOTIFY;
  message.wParam = static_cast<WParam>(info.idFrom);
  // Points at the caller's object, which is enough because Deliver runs the handler before
  // returning. The handler's result is not passed back.
  message.notify = &info;
  Dialog()->Deliver(message);
}

}  // namespace platform::ui
