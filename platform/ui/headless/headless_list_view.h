#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/headless/headless_window.h"

namespace platform::ui {

// The report-style list view. Its client area is the window less the border; the column header
// takes the top kHeaderHeight pixels, and row r lies below it at kHeaderHeight + r * kRowHeight,
// kRowHeight pixels high and as wide as the client area. The list does not scroll, so every row
// keeps that rectangle, inside the client area or not.
//
// What the platform's list does by itself: a left-button press selects and focuses the row under
// the point (clearing every other row) and makes it the selection mark; a press below the rows
// clears the selection. The release after a press notifies NM_CLICK. Up and Down move the
// selection and focus from the focused row. Every change of a row's state notifies
// LVN_ITEMCHANGED to the dialog; the selection mark is set before the rows change, so a handler
// of that notification already sees the new mark. Only one row has the focus; in a list with
// LVS_SINGLESEL only one row is selected.
class CHeadlessListView : public CHeadlessWindow, public IListView {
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
  void SetItemData(int row, std::uintptr_t data) override;
  std::uintptr_t ItemData(int row) const override;
  // Empties the list and clears the selection mark; no notifications.
  void DeleteAllItems() override;

  std::uint32_t ItemState(int row, std::uint32_t mask) const override;
  // Row -1 changes every row, without the single-selection and single-focus rules.
  void SetItemState(int row, std::uint32_t state, std::uint32_t mask) override;
  int SelectionMark() const override { return selectionMark; }
  void SetSelectionMark(int row) override { selectionMark = row; }

  std::optional<Rect> ItemRect(int row) const override;
  int HitTest(Point clientPoint) const override;

  // A stable sort; the rows keep their states, and the selection mark follows its row.
  void SortItems(const std::function<int(std::uintptr_t, std::uintptr_t)>& compare) override;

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
  // Inspection.
  std::vector<int> SelectedRows() const;
  int FocusedRow() const;
  bool HeaderFontRedrawn() const { return headerFontRedrawn; }

 protected:
  LResult ProcessMessage(const Message& message) override;

 private:
  struct Row {
    std::vector<std::u16string> texts;
    std::uintptr_t data = 0;
    std::uint32_t state = 0;
  };

  bool IsRow(int row) const { return row >= 0 && row < ItemCount(); }
  bool IsSingleSelection() const { return (Style() & LVS_SINGLESEL) != 0; }
  // Sets a row's state and notifies when it changed.
  void ChangeState(int row, std::uint32_t newState);
  // Clears the given state bits of every row except `keep`, notifying each change.
  void ClearStateExcept(std::uint32_t bits, int keep);
  void SelectAndFocus(int row);
  // Scrolls the least that shows the whole row, as the list does for a row the keyboard or a
  // driver moves to.
  void EnsureVisible(int row);
  void NotifyItemChanged(int row, std::uint32_t newState, std::uint32_t oldState);
  void Notify(const NotifyInfo& info);

  std::vector<ListColumn> columns;
  std::vector<Row> rows;
  int selectionMark = -1;
  // The first row shown; rows above it are scrolled out of the client area.
  int topRow = 0;
  // The rows whose state is not 0, so that selecting one row never visits all of them.
  std::vector<int> flaggedRows;
  FontHandle headerFont;
  bool headerFontRedrawn = false;
  std::uint32_t extendedStyle = 0;
  bool pressed = false;
};

}  // namespace platform::ui
