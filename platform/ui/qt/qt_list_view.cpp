/*
 * Shows the list in a QTreeView and passes its input to a behaviour object that keeps the row
 * states. Presses, releases and keys, whether from the widget or sent as messages, meet in the
 * same methods, which turn points into rows before calling the behaviour. The model holds texts
 * and item data, the header holds the column widths, and Qt's selection model only mirrors the
 * behaviour's states. A change of rows therefore has to reach both model and behaviour, and
 * remembered column widths are dropped when texts, columns or the font change.
 */
#include "platform/ui/qt/qt_list_view.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <QTreeView>
#include <algorithm>
#include <cmath>

#include "platform/ui/qt/qt_dialog.h"
#include "platform/ui/qt/qt_font.h"
#include "platform/ui/qt/qt_scroll_bar.h"
#include "platform/ui/qt/qt_text.h"
#include "platform/ui/qt/qt_widest_text.h"

namespace platform::ui {
namespace {

// Beyond this many changed rows the selection is shown anew in one pass.
constexpr std::size_t kIncrementalChanges = 16;

NotifyInfo Notification(ControlId idFrom, int code, int item) {
  NotifyInfo info;
  info.idFrom = idFrom;
  info.code = code;
  info.item = item;
  return info;
}

// Null when the widget's window is not a list view, so the event handlers test the result before
// they use it.
CQtListView* ListOf(const QWidget* widget) { return dynamic_cast<CQtListView*>(WindowOfWidget(widget)); }

// Left and Right are absent because keyPressEvent scrolls with them instead of moving the focused
// row.
std::optional<ListKey> ListKeyOfQtKey(int key) {
  switch (key) {
    case Qt::Key_Up:
      return ListKey::Up;
    case Qt::Key_Down:
      return ListKey::Down;
    case Qt::Key_PageUp:
      return ListKey::PageUp;
    case Qt::Key_PageDown:
      return ListKey::PageDown;
    case Qt::Key_Home:
      return ListKey::Home;
    case Qt::Key_End:
      return ListKey::End;
    default:
      return std::nullopt;
  }
}

Point PointOf(const QMouseEvent* event) {
  const QPoint point = event->position().toPoint();
  return Point{point.x(), point.y()};
}

// The tree view with Qt's own selection and editing behaviour replaced by the list's: every
// press, key and focus change that would move Qt's selection goes to the list instead.
class CListTreeView : public QTreeView {
 public:
  explicit CListTreeView(QWidget* parent) : QTreeView(parent) {
    // The bars are painted again whenever the list takes or loses the focus.
    setVerticalScrollBar(new CScrollBar(Qt::Vertical, this));
    setHorizontalScrollBar(new CScrollBar(Qt::Horizontal, this));
    // Rows are drawn flat, without the room for expanding arrows that a tree keeps in its first
    // column.
    setRootIsDecorated(false);
    setItemsExpandable(false);
    // HitTest and RowsPerPage take the height of row 0 for every row, so the heights must be
    // uniform.
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    // This stops only the view's own reaction to input; ShowStates and ShowAllStates still select
    // through the selection model.
    setSelectionMode(QAbstractItemView::NoSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSortingEnabled(false);
    // The vertical bar moves by whole rows, so the first visible row starts at the top of the
    // viewport.
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    QHeaderView* columns = header();
    // A stretched last section would be wider than SetColumnWidth made it, and Column would report
    // that width.
    columns->setStretchLastSection(false);
    columns->setSectionsMovable(false);
    // The header emits sectionClicked, which the list's constructor connects to, only when its
    // sections are clickable.
    columns->setSectionsClickable(true);
    columns->setHighlightSections(false);
    // resizeSection does not go below the minimum, so without this a column could not be given the
    // width 0.
    columns->setMinimumSectionSize(0);
  }

  // Qt lays out rows and scroll bars when it next paints; the platform's list knows its client
  // area, scroll bars included, as soon as rows come and go.
  void SettleLayout() {
    // Pending rows are laid out first, as the scroll bar ranges that updateGeometries sets depend
    // on the rows laid out.
    executeDelayedItemsLayout();
    updateGeometries();
  }

 protected:
  // The base class is not called, as it would move the current index and start a selection of its
  // own. The release is handled the same way.
  void mousePressEvent(QMouseEvent* event) override {
    event->accept();
    CQtListView* list = ListOf(this);
    if (event->button() == Qt::LeftButton && list) list->OnLeftButtonDown(PointOf(event));
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    event->accept();
    CQtListView* list = ListOf(this);
    if (event->button() == Qt::LeftButton && list) list->OnLeftButtonUp(PointOf(event));
  }
  // The second press of a double click is a press like the first.
  void mouseDoubleClickEvent(QMouseEvent* event) override { mousePressEvent(event); }
  // With a button held, Qt would start a drag selection; without one, the base class still does
  // its hover handling.
  void mouseMoveEvent(QMouseEvent* event) override {
    if (event->buttons() != Qt::NoButton) {
      event->accept();
      return;
    }
    QTreeView::mouseMoveEvent(event);
  }
  void keyPressEvent(QKeyEvent* event) override {
    CQtListView* list = ListOf(this);
    if (const std::optional<ListKey> key = ListKeyOfQtKey(event->key()); key && list) {
      list->OnMoveKey(*key);
      event->accept();
      return;
    }
    if (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right) {
      horizontalScrollBar()->triggerAction(event->key() == Qt::Key_Left ? QAbstractSlider::SliderSingleStepSub
                                                                        : QAbstractSlider::SliderSingleStepAdd);
      event->accept();
      return;
    }
    // An ignored key goes on to the parent widget, so keys the list has no use for are not
    // swallowed here.
    event->ignore();
  }
  void keyboardSearch(const QString&) override {}
  // Qt would make the first row current when the view gets the focus without a current row.
  void focusInEvent(QFocusEvent* event) override {
    // The call skips QAbstractItemView's handler, and with it the repaint that handler asks for;
    // hence the update below.
    QAbstractScrollArea::focusInEvent(event);
    viewport()->update();
  }
};

// ClientSize casts the widget back to CListTreeView, so the list must always be built on what this
// returns.
CListTreeView* MakeTreeView(QWidget* parent, const ChildTemplate& child) {
  auto* view = new CListTreeView(parent);
  if ((child.style & WS_BORDER) == 0) view->setFrameShape(QFrame::NoFrame);
  return view;
}

}  // namespace

CQtListView::CQtListView(CQtDialog& owner, QWidget* parent, const ChildTemplate& child)
    : CQtWindow(MakeTreeView(parent, child), child.id),
      dialog(owner),
      behaviour(*this, child.id, (child.style & LVS_SINGLESEL) != 0) {
  QTreeView* view = View();
  // setModel also gives the view a new selection model, so it has to come before anything that
  // selects or sets the current row.
  view->setModel(model.get());
  Track(QObject::connect(view->header(), &QHeaderView::sectionClicked,
                         [this](int column) { OnHeaderClicked(column); }));
}

QTreeView* CQtListView::View() const { return static_cast<QTreeView*>(Widget()); }

bool CQtListView::TakesInput() const {
  const QTreeView* view = View();
  return view && view->isEnabled();
}

// The header font is set last and so replaces one set earlier through SetHeaderFont. The
// remembered widths were measured in the old font and no longer hold.
void CQtListView::SetFont(const FontHandle& font, bool redraw) {
  CQtWindow::SetFont(font, redraw);
  ForgetWidestTexts(-1);
  SetHeaderFont(font, redraw);
}

// The layout is settled first, as a scroll bar that has just become needed narrows the viewport.
// The viewport's size already leaves out the header and the bars.
Size CQtListView::ClientSize() const {
  auto* view = static_cast<CListTreeView*>(View());
  if (!view) return Size{};
  view->SettleLayout();
  const QSize size = view->viewport()->size();
  return Size{size.width(), size.height()};
}

// The test comes before the switch, so a disabled list answers 0 to every message, not only to
// input. A key that is no list key goes on to the base class.
LResult CQtListView::SendMessage(const Message& message) {
  if (!TakesInput()) return 0;
  switch (message.code) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      OnLeftButtonDown(MousePoint(message.lParam));
      return 0;
    case WM_LBUTTONUP:
      OnLeftButtonUp(MousePoint(message.lParam));
      return 0;
    case WM_KEYDOWN:
      if (const std::optional<ListKey> key = ListKeyOf(message.wParam)) {
        OnMoveKey(*key);
        return 0;
      }
      break;
    default:
      break;
  }
  return CQtWindow::SendMessage(message);
}

void CQtListView::OnFocusLost() { NotifyParent(Notification(Id(), NM_KILLFOCUS, -1)); }

// A negative index is refused, while one past the end is clamped by the model; the width must go
// to the clamped place. The states are shown anew because full-row selection has to reach the new
// column, and because ShowAllStates shows nothing while there is no column.
void CQtListView::InsertColumn(int index, const ListColumn& column) {
  QTreeView* view = View();
  if (!view || index < 0) return;
  const int at = model->InsertColumn(index, column);
  view->header()->resizeSection(at, std::max(0, column.width));
  ForgetWidestTexts(-1);
  if (callbackColumns != 0) callbackColumns = ~std::uint32_t{0};
  ShowAllStates();
}

void CQtListView::DeleteColumn(int index) {
  if (IsGone()) return;
  model->RemoveColumn(index);
  ForgetWidestTexts(-1);
  if (callbackColumns != 0) callbackColumns = ~std::uint32_t{0};
  ShowAllStates();
}

// The width comes from the header, since the model's copy is not updated when a section is
// resized.
ListColumn CQtListView::Column(int index) const {
  const QTreeView* view = View();
  if (!view || index < 0 || index >= ColumnCount()) return ListColumn{};
  ListColumn column = model->Column(index);
  column.width = view->header()->sectionSize(index);
  return column;
}

void CQtListView::SetColumnCaption(int index, std::u16string_view caption) {
  if (!IsGone()) model->SetColumnCaption(index, caption);
}

void CQtListView::SetColumnWidth(int index, int width) {
  QTreeView* view = View();
  if (!view || index < 0 || index >= ColumnCount()) return;
  view->header()->resizeSection(index, std::max(0, width));
}

// Widths are measured on demand: an empty slot means not measured yet, and a column that may hold
// callback cells is measured even when its slot is filled. The column is compared with
// kMostColumns before the shift, as only columns below it have a bit.
int CQtListView::WidestTextWidth(int column) const {
  const QTreeView* view = View();
  if (!view || column < 0 || column >= ColumnCount() || ItemCount() == 0) return 0;
  if (widestTexts.size() < static_cast<std::size_t>(ColumnCount())) widestTexts.resize(ColumnCount());
  std::optional<int>& widest = widestTexts[static_cast<std::size_t>(column)];
  const bool callbacks = column < CListRowTexts::kMostColumns && (callbackColumns & (std::uint32_t{1} << column)) != 0;
  if (!widest || callbacks) {
    // Texts are laid out at fractions of a pixel; a cell a fraction too narrow elides its text.
    const qreal width = WidestTextAdvance(view->font(), static_cast<std::size_t>(ItemCount()),
                                          [&](std::size_t row) { return model->Text(static_cast<int>(row), column); });
    widest = static_cast<int>(std::ceil(width));
  }
  // The style's item views keep this much room on each side of a cell's text before they elide it.
  const int margin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
  // With a widest text of 40.2 pixels and a focus margin of 2, the width is 41 + 2 * 3 = 47.
  return *widest + 2 * margin;
}

// The behaviour is told the clamped index, so that its rows stay in step with the model's. Only
// column 0 is measured again, as the new row is given a text for that column alone.
int CQtListView::InsertItem(int index, std::u16string_view text) {
  if (IsGone() || index < 0) return -1;
  const int at = model->InsertRow(index, text);
  behaviour.RowInserted(at);
  ForgetWidestTexts(0);
  NoteCallbackColumn(0, text);
  return at;
}

void CQtListView::SetItemText(int row, int column, std::u16string_view text) {
  // An unchanged cell keeps the width its column was measured at.
  if (IsGone() || !model->SetText(row, column, text)) return;
  ForgetWidestTexts(column);
  NoteCallbackColumn(column, text);
}

void CQtListView::InvalidateRect(const Rect& clientRect) {
  if (QTreeView* view = View())
    view->viewport()->update(clientRect.left, clientRect.top, clientRect.Width(), clientRect.Height());
}

// A callback cell in column 3 sets the bit of value 8. Giving the cell an ordinary text later does
// not clear it, as other rows may still hold callback cells.
void CQtListView::NoteCallbackColumn(int column, std::u16string_view text) {
  if (IsTextCallback(text) && column >= 0 && column < CListRowTexts::kMostColumns)
    callbackColumns |= std::uint32_t{1} << column;
}

void CQtListView::SetItemData(int row, std::uintptr_t data) {
  if (!IsGone() && model->HasRow(row)) model->RowAt(row).data = data;
}

std::uintptr_t CQtListView::ItemData(int row) const {
  return !IsGone() && model->HasRow(row) ? model->RowAt(row).data : 0;
}

void CQtListView::DeleteAllItems() {
  if (IsGone()) return;
  model->RemoveAllRows();
  // The model's reset has already emptied Qt's selection, so nothing has to be deselected here.
  behaviour.AllRowsDeleted();
  ForgetWidestTexts(-1);
  callbackColumns = 0;
  // An emptied list starts again at its top, so that the first row of what follows is in view.
  if (QTreeView* view = View()) view->scrollToTop();
}

std::uint32_t CQtListView::ItemState(int row, std::uint32_t mask) const {
  return IsGone() ? 0 : behaviour.State(row, mask);
}

void CQtListView::SetItemState(int row, std::uint32_t state, std::uint32_t mask) {
  if (!IsGone()) behaviour.SetItemState(row, state, mask);
}

// The cell gives the vertical extent and the header the horizontal one. With columns 100 and 60
// wide and the view scrolled right by 30, the row runs from -30 to 130.
std::optional<Rect> CQtListView::ItemRect(int row) const {
  const QTreeView* view = View();
  if (!view || !model->HasRow(row) || ColumnCount() == 0) return std::nullopt;
  const QRect cell = view->visualRect(model->index(row, 0));
  const QHeaderView* columns = view->header();
  const int left = columns->sectionViewportPosition(0);
  return Rect{left, cell.top(), left + columns->length(), cell.top() + cell.height()};
}

int CQtListView::HitTest(Point clientPoint) const {
  const std::optional<Rect> first = ItemRect(0);
  if (!first || first->Height() <= 0) return -1;
  const Size client = ClientSize();
  if (clientPoint.y < 0 || clientPoint.y >= client.cy || clientPoint.x < 0 || clientPoint.x >= client.cx) return -1;
  if (clientPoint.y < first->top || clientPoint.x < first->left || clientPoint.x >= first->right) return -1;
  // Row 0 may lie above the viewport: with its top at -40 and rows 20 high, y = 30 gives (30 + 40)
  // / 20 = row 3. Below the last row the result is -1.
  const int row = (clientPoint.y - first->top) / first->Height();
  return row < ItemCount() ? row : -1;
}

// Sort returns the old index for each new position, and the model is put in that same order. The
// highlight follows through Qt's persistent indexes, so the states are not shown again.
void CQtListView::SortItems(const std::function<int(std::uintptr_t, std::uintptr_t)>& compare) {
  if (IsGone() || ItemCount() < 2) return;
  model->ReorderRows(behaviour.Sort(RowsItemData(), compare));
}

// False means that the window is gone or the behaviour gave no order; the model's rows then stay
// as they were. Fewer than two rows count as sorted without asking for keys.
bool CQtListView::SortItemsByKeys(const ListSortKeys& keysOf) {
  if (IsGone()) return false;
  if (ItemCount() < 2) return true;
  const std::optional<std::vector<std::size_t>> order = behaviour.SortByKeys(RowsItemData(), keysOf);
  if (!order) return false;
  model->ReorderRows(*order);
  return true;
}

std::vector<std::uintptr_t> CQtListView::RowsItemData() const {
  std::vector<std::uintptr_t> data(static_cast<std::size_t>(ItemCount()));
  for (int row = 0; row < ItemCount(); ++row) data[static_cast<std::size_t>(row)] = model->RowAt(row).data;
  return data;
}

void CQtListView::SetHeaderFont(const FontHandle& font, bool redraw) {
  QTreeView* view = View();
  if (!view) return;
  headerFont = font;
  view->header()->setFont(ToQFont(font));
  if (redraw) view->header()->update();
}

void CQtListView::SetExtendedStyle(std::uint32_t mask, std::uint32_t style) {
  if (IsGone()) return;
  // A mask of 0 stands for every style, as on the platform.
  const std::uint32_t changed = mask == 0 ? ~std::uint32_t{0} : mask;
  // Only the bits in the mask change: from 0x21, a mask of 0x20 with style 0 leaves 0x01. The
  // states are shown anew because the full-row style decides how many columns are highlighted.
  extendedStyle = (extendedStyle & ~changed) | (style & changed);
  ShowAllStates();
}

// The focus moves first, so the behaviour handles the press with the list already focused. A press
// on no row is passed on too, as -1.
void CQtListView::OnLeftButtonDown(Point clientPoint) {
  if (!TakesInput()) return;
  View()->setFocus(Qt::MouseFocusReason);
  behaviour.LeftButtonDown(HitTest(clientPoint));
}

void CQtListView::OnLeftButtonUp(Point clientPoint) {
  if (TakesInput()) behaviour.LeftButtonUp(HitTest(clientPoint), clientPoint);
}

void CQtListView::OnMoveKey(ListKey key) {
  if (TakesInput() && ItemCount() > 0) behaviour.MoveByKey(key);
}

void CQtListView::OnHeaderClicked(int column) { behaviour.HeaderClicked(column); }

// A viewport 205 high with rows of 20 holds 10 whole rows. The lower bound of 1 keeps a row of
// height 0 from dividing by zero.
int CQtListView::RowsPerPage() const {
  const QTreeView* view = View();
  const std::optional<Rect> first = ItemRect(0);
  if (!view || !first) return 0;
  return view->viewport()->height() / std::max(1, first->Height());
}

void CQtListView::ScrollIntoView(int row) {
  if (QTreeView* view = View()) view->scrollTo(model->index(row, 0));
}

void CQtListView::ShowStates(const std::vector<ListStateChange>& changes) {
  QTreeView* view = View();
  if (!view) return;
  if (changes.size() > kIncrementalChanges) {
    ShowAllStates();
    return;
  }
  QItemSelectionModel* selection = view->selectionModel();
  const bool fullRow = (extendedStyle & LVS_EX_FULLROWSELECT) != 0;
  // NoUpdate has no bits set, so without the full-row style only the cell in column 0 is selected
  // or deselected.
  const QItemSelectionModel::SelectionFlags span = fullRow ? QItemSelectionModel::Rows : QItemSelectionModel::NoUpdate;
  for (const ListStateChange& change : changes) {
    const QModelIndex cell = model->index(change.row, 0);
    if (((change.oldState ^ change.newState) & LVIS_SELECTED) != 0) {
      const bool selected = (change.newState & LVIS_SELECTED) != 0;
      selection->select(cell, (selected ? QItemSelectionModel::Select : QItemSelectionModel::Deselect) | span);
    }
    const bool focused = (change.newState & LVIS_FOCUSED) != 0;
    if (focused && (change.oldState & LVIS_FOCUSED) == 0) {
      selection->setCurrentIndex(cell, QItemSelectionModel::NoUpdate);
    } else if (!focused && selection->currentIndex().row() == change.row) {
      // The current index is cleared only if it is still on this row. When the focus goes from row
      // 3 to row 7 and row 7's change comes first, row 3's change leaves the new index alone.
      selection->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    }
  }
}

// Rebuilds the whole highlight from the behaviour instead of from changes, for when many rows or
// the columns themselves have changed.
void CQtListView::ShowAllStates() {
  QTreeView* view = View();
  if (!view || ColumnCount() == 0) return;
  const bool fullRow = (extendedStyle & LVS_EX_FULLROWSELECT) != 0;
  const int lastColumn = fullRow ? ColumnCount() - 1 : 0;
  QItemSelection selected;
  // If the focused row is not a row of the model, index() gives an invalid index, and setting that
  // leaves the view without a current row.
  const QModelIndex focused = model->index(behaviour.FocusedRow(), 0);
  // Runs of neighbouring selected rows, each one range.
  int runStart = -1;
  int runEnd = -1;
  for (const int row : behaviour.SelectedRows()) {
    // A row that does not follow the last one closes the run: rows 2, 3, 4 and 8 become the ranges
    // 2 to 4 and 8 to 8. The last run is closed after the loop.
    if (row != runEnd + 1 && runStart >= 0) {
      selected.select(model->index(runStart, 0), model->index(runEnd, lastColumn));
      runStart = -1;
    }
    if (runStart < 0) runStart = row;
    runEnd = row;
  }
  if (runStart >= 0) selected.select(model->index(runStart, 0), model->index(runEnd, lastColumn));
  QItemSelectionModel* selection = view->selectionModel();
  selection->select(selected, QItemSelectionModel::ClearAndSelect);
  selection->setCurrentIndex(focused, QItemSelectionModel::NoUpdate);
}

// The vector grows only when a width is asked for, so a column past its end has nothing
// remembered.
void CQtListView::ForgetWidestTexts(int column) {
  if (column < 0) {
    widestTexts.clear();
  } else if (static_cast<std::size_t>(column) < widestTexts.size()) {
    widestTexts[static_cast<std::size_t>(column)].reset();
  }
}

void CQtListView::NotifyParent(const NotifyInfo& info) {
  Message message{WM_NOTIFY, static_cast<WParam>(info.idFrom), 0};
  // The message only points at the caller's info, so the pointer holds no longer than this call
  // and must not be kept by a receiver.
  message.notify = &info;
  dialog.SendMessage(message);
}

}  // namespace platform::ui
