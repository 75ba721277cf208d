#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/headless/headless_window.h"
#include "platform/ui/list_behaviour.h"

namespace platform::ui {

// The report-style list view. Its client area is the window less the border; the column header
// takes the top kHeaderHeight pixels, and below it the rows lie kRowHeight pixels high and as
// wide as the client area, from the first shown row on: row r at kHeaderHeight + (r - first
// shown row) * kRowHeight, inside the client area or not.
//
// What the list does by itself (a press, a release, the moving keys, the item states and their
// notifications, sorting) is CListBehaviour's, as in every backend. Here a press also gives the
// list the keyboard focus, and a row the keyboard or a driver moves to is scrolled into view by
// moving the first shown row.
class CHeadlessListView : public CHeadlessWindow, public IListView, private IListWindow {
 public:
  static constexpr int kHeaderHeight = 20;
  static constexpr int kRowHeight = 16;
  // The room left of and right of a cell's text.
  static constexpr int kCellMargin = 6;

  CHeadlessListView(CHeadlessBackend& backend, CHeadlessDialog& dialog, HeadlessWindowDescription description);

  int ColumnCount() const override { return static_cast<int>(columns.size()); }
  // An index past the end appends; a negative one is ignored.
  void InsertColumn(int index, const ListColumn& column) override;
  void DeleteColumn(int index) override;
  // An index out of range gives an empty column.
  ListColumn Column(int index) const override;
  void SetColumnCaption(int index, std::u16string_view caption) override;
  // The width is kept as given, negative or not.
  void SetColumnWidth(int index, int width) override;
  // The widest text measured with the backend's measurer in the list's font, plus kCellMargin on
  // each side.
  int WidestTextWidth(int column) const override;

  int ItemCount() const override { return static_cast<int>(rows.size()); }
  // An index past the end appends; a negative one fails (-1). Rows at or after the index move
  // down, the selection mark with them.
  int InsertItem(int index, std::u16string_view text) override;
  // Column 0 is the row's own text; other columns need an existing column.
  void SetItemText(int row, int column, std::u16string_view text) override;
  std::u16string ItemText(int row, int column) const override;
  bool ItemTextEmpty(int row, int column) const override;
  void SetItemData(int row, std::uintptr_t data) override;
  std::uintptr_t ItemData(int row) const override;
  // Empties the list and clears the selection mark; no notifications.
  void DeleteAllItems() override;

  std::uint32_t ItemState(int row, std::uint32_t mask) const override { return behaviour.State(row, mask); }
  void SetItemState(int row, std::uint32_t state, std::uint32_t mask) override {
    behaviour.SetItemState(row, state, mask);
  }
  int SelectionMark() const override { return behaviour.SelectionMark(); }
  void SetSelectionMark(int row) override { behaviour.SetSelectionMark(row); }

  std::optional<Rect> ItemRect(int row) const override;
  int HitTest(Point clientPoint) const override;

  // A stable sort; the rows keep their states, and the selection mark follows its row.
  void SortItems(const std::function<int(std::uintptr_t, std::uintptr_t)>& compare) override;
  bool SortItemsByKeys(const ListSortKeys& keysOf) override;

  FontHandle HeaderFont() const override { return headerFont; }
  void SetHeaderFont(const FontHandle& font, bool redraw) override;
  // Changes the header's font too, as the platform's list does.
  void SetFont(const FontHandle& font, bool redraw) override;
  // A mask of 0 changes every bit.
  std::uint32_t ExtendedStyle() const override { return extendedStyle; }
  void SetExtendedStyle(std::uint32_t mask, std::uint32_t style) override;

  IListView* AsListView() override { return this; }

  // Driving: a click on a row (2 pixels right of and below its top-left corner), and a click on
  // a column's header, which notifies HDN_ITEMCLICKW from control ID 0 with the column as item.
  // A row out of view is scrolled into view first. Each returns false when the list takes no
  // input or the row or column does not exist.
  bool ClickRow(int row);
  bool ClickHeader(int column);
  // A list that runs out of memory once it holds `rowsTaken` rows: every later InsertItem fails.
  // Null takes rows again without a limit.
  void RefuseRowsBeyond(std::optional<int> rowsTaken) { rowLimit = rowsTaken; }
  // Inspection.
  std::vector<int> SelectedRows() const { return behaviour.SelectedRows(); }
  int FocusedRow() const { return behaviour.FocusedRow(); }
  bool HeaderFontRedrawn() const { return headerFontRedrawn; }

 protected:
  LResult ProcessMessage(const Message& message) override;

 private:
  struct Row {
    CListRowTexts texts;
    std::uintptr_t data = 0;
  };

  bool IsRow(int row) const { return row >= 0 && row < ItemCount(); }
  std::vector<std::uintptr_t> RowsItemData() const;
  // Moves the rows to the positions of a sort's order (for each new position, the old row).
  void MoveRows(const std::vector<std::size_t>& order);
  // The text of a cell in place, a callback cell's as its owner answers; "" for a cell that does
  // not exist.
  std::u16string_view Cell(int row, int column) const;
  int VisibleRows() const;

  // IListWindow. The headless list paints nothing.
  void ShowStates(const std::vector<ListStateChange>&) override {}
  void NotifyParent(const NotifyInfo& info) override;
  int RowsPerPage() const override { return VisibleRows(); }
  void ScrollIntoView(int row) override;

  std::vector<ListColumn> columns;
  std::vector<Row> rows;
  CListBehaviour behaviour;
  std::optional<int> rowLimit;
  // The first row shown; rows above it are scrolled out of the client area.
  int topRow = 0;
  FontHandle headerFont;
  bool headerFontRedrawn = false;
  std::uint32_t extendedStyle = 0;
};

}  // namespace platform::ui
