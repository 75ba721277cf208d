#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "platform/ui/dialog_template.h"
#include "platform/ui/qt/qt_list_model.h"
#include "platform/ui/qt/qt_window.h"

class QTreeView;

namespace platform::ui {

class CQtDialog;

// The report-style list view: a QTreeView over CListModel, with uniform row heights and no
// widget per row, so that a hundred thousand rows scroll and select at once.
//
// Client coordinates are those of the view's viewport: (0, 0) is the top-left corner of the
// first column of the first visible row, below the column header; the header lies at negative
// y. ItemRect, HitTest, ClientSize and the point of WM_LBUTTONDOWN all use them. A row's
// rectangle spans all columns; rows scrolled out of view have rectangles outside the client
// area, and HitTest finds only rows inside it.
//
// The list keeps the item states itself and shows them through Qt's selection model; Qt's own
// selection handling is off, and the input becomes the platform's default processing:
// - a left-button press (a real one, or WM_LBUTTONDOWN or WM_LBUTTONDBLCLK sent or posted with a
//   client point) gives the list the focus, makes the row under the point the selection mark and
//   its only selected row, focused, notifying LVN_ITEMCHANGED for every row whose state changes
//   (rows that lose their state first); below the rows it clears the selection and keeps the
//   focused row. The release that follows (WM_LBUTTONUP) notifies NM_CLICK with the row under
//   its point, -1 for none; a press alone is no click;
// - Up, Down, Page Up, Page Down, Home and End (also as WM_KEYDOWN) move the focused and selected
//   row and the selection mark, with the same LVN_ITEMCHANGED notifications and no NM_CLICK;
// - a click on a column header notifies HDN_ITEMCLICKW from control ID 0 with the column;
// - losing the keyboard focus notifies NM_KILLFOCUS;
// - a disabled list takes no input, whether from the user or as messages.
// SetItemState notifies like the user's changes but leaves the selection mark alone; sorting
// keeps every row's state, and the mark follows its row. Without LVS_EX_FULLROWSELECT only the
// first column of a selected row is highlighted.
class CQtListView : public CQtWindow, public IListView {
 public:
  CQtListView(CQtDialog& dialog, QWidget* parent, const ChildTemplate& child);

  IListView* AsListView() override { return this; }
  // The list and its column header; the header's own font can be set again afterwards.
  void SetFont(const FontHandle& font, bool redraw) override;
  Size ClientSize() const override;
  LResult SendMessage(const Message& message) override;
  void OnFocusLost() override;

  int ColumnCount() const override { return IsGone() ? 0 : model_->ColumnCount(); }
  void InsertColumn(int index, const ListColumn& column) override;
  void DeleteColumn(int index) override;
  ListColumn Column(int index) const override;
  void SetColumnCaption(int index, std::u16string_view caption) override;
  // A negative width is taken as 0.
  void SetColumnWidth(int index, int width) override;
  // Measured with the view's font, plus the margin the view's style keeps on each side of a
  // cell's text. The width is remembered until a text of the column or the font changes.
  int WidestTextWidth(int column) const override;

  int ItemCount() const override { return IsGone() ? 0 : model_->RowCount(); }
  int InsertItem(int index, std::u16string_view text) override;
  void SetItemText(int row, int column, std::u16string_view text) override;
  std::u16string ItemText(int row, int column) const override {
    return IsGone() ? std::u16string() : model_->Text(row, column);
  }
  void SetItemData(int row, std::uintptr_t data) override;
  std::uintptr_t ItemData(int row) const override;
  void DeleteAllItems() override;

  std::uint32_t ItemState(int row, std::uint32_t mask) const override;
  // Row -1 is every row.
  void SetItemState(int row, std::uint32_t state, std::uint32_t mask) override;
  int SelectionMark() const override { return IsGone() ? -1 : selectionMark_; }
  void SetSelectionMark(int row) override { selectionMark_ = row; }

  // None for a row that does not exist, or while the list has no column.
  std::optional<Rect> ItemRect(int row) const override;
  int HitTest(Point clientPoint) const override;
  void SortItems(const std::function<int(std::uintptr_t, std::uintptr_t)>& compare) override;

  FontHandle HeaderFont() const override { return IsGone() ? nullptr : headerFont_; }
  void SetHeaderFont(const FontHandle& font, bool redraw) override;
  std::uint32_t ExtendedStyle() const override { return IsGone() ? 0 : extendedStyle_; }
  void SetExtendedStyle(std::uint32_t mask, std::uint32_t style) override;

  // From the list's widget.
  enum class KeyMove { Up, Down, PageUp, PageDown, Home, End };
  void OnLeftButtonDown(Point clientPoint);
  void OnLeftButtonUp(Point clientPoint);
  void OnMoveKey(KeyMove move);

 private:
  struct StateChange {
    int row = 0;
    std::uint32_t oldState = 0;
    std::uint32_t newState = 0;
  };

  QTreeView* View() const;
  bool TakesInput() const;
  // The changes that leave `row` the only selected row, and focused.
  std::vector<StateChange> SelectOnly(int row) const;
  std::vector<StateChange> ClearSelection() const;
  // Applies the states, shows them, then notifies each change.
  void ChangeStates(const std::vector<StateChange>& changes);
  void ShowStates(const std::vector<StateChange>& changes);
  void ShowAllStates();
  void NotifyParent(const NotifyInfo& info);
  // Forgets the remembered widest texts: of one column, or of all with -1.
  void ForgetWidestTexts(int column);

  CQtDialog& dialog_;
  std::unique_ptr<CListModel> model_ = std::make_unique<CListModel>();
  std::uint32_t style_ = 0;
  std::uint32_t extendedStyle_ = 0;
  int selectionMark_ = -1;
  bool pressed_ = false;
  FontHandle headerFont_;
  // By column, the widest text's width once measured.
  mutable std::vector<std::optional<int>> widestTexts_;
};

}  // namespace platform::ui
