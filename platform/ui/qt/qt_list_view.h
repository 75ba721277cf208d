#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "platform/ui/dialog_template.h"
#include "platform/ui/list_behaviour.h"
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
// The item states, the selection mark and what the input does to them are CListBehaviour's, as
// in every backend; the list shows the states through Qt's selection model with Qt's own
// selection handling off, and turns Qt's input into the behaviour's:
// - a left-button press (a real one, or WM_LBUTTONDOWN or WM_LBUTTONDBLCLK sent or posted with a
//   client point) gives the list the focus and goes to the behaviour with the row under the
//   point; the release (WM_LBUTTONUP) too;
// - Up, Down, Page Up, Page Down, Home and End (also as WM_KEYDOWN) go to the behaviour, which
//   scrolls the view through ScrollIntoView; its page is what the viewport shows of whole rows;
// - a click on a column header goes to the behaviour, which notifies HDN_ITEMCLICKW;
// - losing the keyboard focus notifies NM_KILLFOCUS;
// - a disabled list takes no input, whether from the user or as messages.
// Without LVS_EX_FULLROWSELECT only the first column of a selected row is highlighted.
class CQtListView : public CQtWindow, public IListView, private IListWindow {
 public:
  CQtListView(CQtDialog& dialog, QWidget* parent, const ChildTemplate& child);

  IListView* AsListView() override { return this; }
  // The list and its column header; the header's own font can be set again afterwards.
  void SetFont(const FontHandle& font, bool redraw) override;
  Size ClientSize() const override;
  LResult SendMessage(const Message& message) override;
  void OnFocusLost() override;

  int ColumnCount() const override { return IsGone() ? 0 : model->ColumnCount(); }
  void InsertColumn(int index, const ListColumn& column) override;
  void DeleteColumn(int index) override;
  ListColumn Column(int index) const override;
  void SetColumnCaption(int index, std::u16string_view caption) override;
  // A negative width is taken as 0.
  void SetColumnWidth(int index, int width) override;
  // Measured with the view's font, plus the margin the view's style keeps on each side of a
  // cell's text. The width is remembered until a text of the column or the font changes; a
  // column with callback cells, whose owner's texts may change untold, is measured each time.
  int WidestTextWidth(int column) const override;

  int ItemCount() const override { return IsGone() ? 0 : model->RowCount(); }
  int InsertItem(int index, std::u16string_view text) override;
  void SetItemText(int row, int column, std::u16string_view text) override;
  std::u16string ItemText(int row, int column) const override {
    return IsGone() ? std::u16string() : std::u16string(model->Text(row, column));
  }
  bool ItemTextEmpty(int row, int column) const override { return IsGone() || model->Text(row, column).empty(); }
  // In the viewport's coordinates, as every client point of the list. Qt asks for the callback
  // cells it paints there afresh, and for any other row's when it comes into view.
  void InvalidateRect(const Rect& clientRect) override;
  void SetItemData(int row, std::uintptr_t data) override;
  std::uintptr_t ItemData(int row) const override;
  void DeleteAllItems() override;

  std::uint32_t ItemState(int row, std::uint32_t mask) const override;
  void SetItemState(int row, std::uint32_t state, std::uint32_t mask) override;
  int SelectionMark() const override { return IsGone() ? -1 : behaviour.SelectionMark(); }
  void SetSelectionMark(int row) override { behaviour.SetSelectionMark(row); }

  // None for a row that does not exist, or while the list has no column.
  std::optional<Rect> ItemRect(int row) const override;
  int HitTest(Point clientPoint) const override;
  void SortItems(const std::function<int(std::uintptr_t, std::uintptr_t)>& compare) override;
  bool SortItemsByKeys(const ListSortKeys& keysOf) override;

  FontHandle HeaderFont() const override { return IsGone() ? nullptr : headerFont; }
  void SetHeaderFont(const FontHandle& font, bool redraw) override;
  std::uint32_t ExtendedStyle() const override { return IsGone() ? 0 : extendedStyle; }
  void SetExtendedStyle(std::uint32_t mask, std::uint32_t style) override;

  // From the list's widget.
  void OnLeftButtonDown(Point clientPoint);
  void OnLeftButtonUp(Point clientPoint);
  void OnMoveKey(ListKey key);
  void OnHeaderClicked(int column);

 private:
  QTreeView* View() const;
  bool TakesInput() const;
  std::vector<std::uintptr_t> RowsItemData() const;

  // IListWindow.
  void ShowStates(const std::vector<ListStateChange>& changes) override;
  void NotifyParent(const NotifyInfo& info) override;
  int RowsPerPage() const override;
  void ScrollIntoView(int row) override;
  void ShowAllStates();
  // Forgets the remembered widest texts: of one column, or of all with -1.
  void ForgetWidestTexts(int column);
  void NoteCallbackColumn(int column, std::u16string_view text);

  CQtDialog& dialog;
  // A list whose window has gone (its dialog is being taken apart while Qt still lays the view
  // out) asks nobody.
  std::unique_ptr<CListModel> model = std::make_unique<CListModel>([this](int row, int column) {
    return IsGone() ? std::u16string_view() : behaviour.AskText(row, column);
  });
  CListBehaviour behaviour;
  std::uint32_t extendedStyle = 0;
  FontHandle headerFont;
  // By column, the widest text's width once measured.
  mutable std::vector<std::optional<int>> widestTexts;
  // Bit c: column c has had callback cells since the rows were last emptied (after a column came
  // or went, every bit, as the columns have moved).
  std::uint32_t callbackColumns = 0;
};

}  // namespace platform::ui
