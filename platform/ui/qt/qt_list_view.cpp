#include "platform/ui/qt/qt_list_view.h"

#include <QFontMetricsF>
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
#include "platform/ui/qt/qt_text.h"

namespace platform::ui {
namespace {

constexpr std::uint32_t kRowStates = LVIS_SELECTED | LVIS_FOCUSED;
// Beyond this many changed rows the selection is shown anew in one pass.
constexpr std::size_t kIncrementalChanges = 16;

constexpr int VK_PRIOR = 0x21;
constexpr int VK_NEXT = 0x22;
constexpr int VK_END = 0x23;
constexpr int VK_HOME = 0x24;

NotifyInfo Notification(ControlId idFrom, int code, int item) {
  NotifyInfo info;
  info.idFrom = idFrom;
  info.code = code;
  info.item = item;
  return info;
}

CQtListView* ListOf(const QWidget* widget) { return dynamic_cast<CQtListView*>(WindowOfWidget(widget)); }

std::optional<CQtListView::KeyMove> MoveOfQtKey(int key) {
  switch (key) {
    case Qt::Key_Up:
      return CQtListView::KeyMove::Up;
    case Qt::Key_Down:
      return CQtListView::KeyMove::Down;
    case Qt::Key_PageUp:
      return CQtListView::KeyMove::PageUp;
    case Qt::Key_PageDown:
      return CQtListView::KeyMove::PageDown;
    case Qt::Key_Home:
      return CQtListView::KeyMove::Home;
    case Qt::Key_End:
      return CQtListView::KeyMove::End;
    default:
      return std::nullopt;
  }
}

std::optional<CQtListView::KeyMove> MoveOfVirtualKey(WParam key) {
  switch (key) {
    case VK_UP:
      return CQtListView::KeyMove::Up;
    case VK_DOWN:
      return CQtListView::KeyMove::Down;
    case VK_PRIOR:
      return CQtListView::KeyMove::PageUp;
    case VK_NEXT:
      return CQtListView::KeyMove::PageDown;
    case VK_HOME:
      return CQtListView::KeyMove::Home;
    case VK_END:
      return CQtListView::KeyMove::End;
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
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::NoSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSortingEnabled(false);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    QHeaderView* columns = header();
    columns->setStretchLastSection(false);
    columns->setSectionsMovable(false);
    columns->setSectionsClickable(true);
    columns->setHighlightSections(false);
    columns->setMinimumSectionSize(0);
  }

  // Qt lays out rows and scroll bars when it next paints; the platform's list knows its client
  // area, scroll bars included, as soon as rows come and go.
  void SettleLayout() {
    executeDelayedItemsLayout();
    updateGeometries();
  }

 protected:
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
  void mouseMoveEvent(QMouseEvent* event) override {
    if (event->buttons() != Qt::NoButton) {
      event->accept();
      return;
    }
    QTreeView::mouseMoveEvent(event);
  }
  void keyPressEvent(QKeyEvent* event) override {
    CQtListView* list = ListOf(this);
    if (const std::optional<CQtListView::KeyMove> move = MoveOfQtKey(event->key()); move && list) {
      list->OnMoveKey(*move);
      event->accept();
      return;
    }
    if (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right) {
      horizontalScrollBar()->triggerAction(event->key() == Qt::Key_Left ? QAbstractSlider::SliderSingleStepSub
                                                                        : QAbstractSlider::SliderSingleStepAdd);
      event->accept();
      return;
    }
    event->ignore();
  }
  void keyboardSearch(const QString&) override {}
  // Qt would make the first row current when the view gets the focus without a current row.
  void focusInEvent(QFocusEvent* event) override {
    QAbstractScrollArea::focusInEvent(event);
    viewport()->update();
  }
};

CListTreeView* MakeTreeView(QWidget* parent, const ChildTemplate& child) {
  auto* view = new CListTreeView(parent);
  if ((child.style & WS_BORDER) == 0) view->setFrameShape(QFrame::NoFrame);
  return view;
}

}  // namespace

CQtListView::CQtListView(CQtDialog& dialog, QWidget* parent, const ChildTemplate& child)
    : CQtWindow(MakeTreeView(parent, child), child.id), dialog_(dialog), style_(child.style) {
  QTreeView* view = View();
  view->setModel(model_.get());
  Track(QObject::connect(view->header(), &QHeaderView::sectionClicked, [this](int column) {
    NotifyParent(Notification(0, HDN_ITEMCLICKW, column));
  }));
}

QTreeView* CQtListView::View() const { return static_cast<QTreeView*>(Widget()); }

bool CQtListView::TakesInput() const {
  const QTreeView* view = View();
  return view && view->isEnabled();
}

void CQtListView::SetFont(const FontHandle& font, bool redraw) {
  CQtWindow::SetFont(font, redraw);
  ForgetWidestTexts(-1);
  SetHeaderFont(font, redraw);
}

Size CQtListView::ClientSize() const {
  auto* view = static_cast<CListTreeView*>(View());
  if (!view) return Size{};
  view->SettleLayout();
  const QSize size = view->viewport()->size();
  return Size{size.width(), size.height()};
}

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
      if (const std::optional<KeyMove> move = MoveOfVirtualKey(message.wParam)) {
        OnMoveKey(*move);
        return 0;
      }
      break;
    default:
      break;
  }
  return CQtWindow::SendMessage(message);
}

void CQtListView::OnFocusLost() { NotifyParent(Notification(Id(), NM_KILLFOCUS, -1)); }

void CQtListView::InsertColumn(int index, const ListColumn& column) {
  QTreeView* view = View();
  if (!view || index < 0) return;
  const int at = model_->InsertColumn(index, column);
  view->header()->resizeSection(at, std::max(0, column.width));
  ForgetWidestTexts(-1);
  ShowAllStates();
}

void CQtListView::DeleteColumn(int index) {
  if (IsGone()) return;
  model_->RemoveColumn(index);
  ForgetWidestTexts(-1);
  ShowAllStates();
}

ListColumn CQtListView::Column(int index) const {
  const QTreeView* view = View();
  if (!view || index < 0 || index >= ColumnCount()) return ListColumn{};
  ListColumn column = model_->Column(index);
  column.width = view->header()->sectionSize(index);
  return column;
}

void CQtListView::SetColumnCaption(int index, std::u16string_view caption) {
  if (!IsGone()) model_->SetColumnCaption(index, caption);
}

void CQtListView::SetColumnWidth(int index, int width) {
  QTreeView* view = View();
  if (!view || index < 0 || index >= ColumnCount()) return;
  view->header()->resizeSection(index, std::max(0, width));
}

int CQtListView::WidestTextWidth(int column) const {
  const QTreeView* view = View();
  if (!view || column < 0 || column >= ColumnCount() || ItemCount() == 0) return 0;
  if (widestTexts_.size() < static_cast<std::size_t>(ColumnCount())) widestTexts_.resize(ColumnCount());
  std::optional<int>& widest = widestTexts_[static_cast<std::size_t>(column)];
  if (!widest) {
    // Texts are laid out at fractions of a pixel; a cell a fraction too narrow elides its text.
    const QFontMetricsF metrics(view->font());
    qreal width = 0;
    for (int row = 0; row < ItemCount(); ++row)
      width = std::max(width, metrics.horizontalAdvance(ToQString(model_->Text(row, column))));
    widest = static_cast<int>(std::ceil(width));
  }
  // The style's item views keep this much room on each side of a cell's text before they elide it.
  const int margin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
  return *widest + 2 * margin;
}

int CQtListView::InsertItem(int index, std::u16string_view text) {
  if (IsGone() || index < 0) return -1;
  const int at = model_->InsertRow(index, text);
  if (selectionMark_ >= at) ++selectionMark_;
  ForgetWidestTexts(0);
  return at;
}

void CQtListView::SetItemText(int row, int column, std::u16string_view text) {
  if (IsGone()) return;
  model_->SetText(row, column, text);
  ForgetWidestTexts(column);
}

void CQtListView::SetItemData(int row, std::uintptr_t data) {
  if (!IsGone() && model_->HasRow(row)) model_->RowAt(row).data = data;
}

std::uintptr_t CQtListView::ItemData(int row) const {
  return !IsGone() && model_->HasRow(row) ? model_->RowAt(row).data : 0;
}

void CQtListView::DeleteAllItems() {
  if (IsGone()) return;
  model_->RemoveAllRows();
  selectionMark_ = -1;
  ForgetWidestTexts(-1);
  // An emptied list starts again at its top, so that the first row of what follows is in view.
  if (QTreeView* view = View()) view->scrollToTop();
}

std::uint32_t CQtListView::ItemState(int row, std::uint32_t mask) const {
  return !IsGone() && model_->HasRow(row) ? model_->RowAt(row).state & mask : 0;
}

void CQtListView::SetItemState(int row, std::uint32_t state, std::uint32_t mask) {
  if (IsGone()) return;
  if (row != -1 && !model_->HasRow(row)) return;
  const int first = row == -1 ? 0 : row;
  const int last = row == -1 ? ItemCount() - 1 : row;
  std::vector<std::uint32_t> wanted(static_cast<std::size_t>(ItemCount()));
  for (int r = 0; r < ItemCount(); ++r) wanted[static_cast<std::size_t>(r)] = model_->RowAt(r).state;
  for (int r = first; r <= last; ++r) {
    std::uint32_t& target = wanted[static_cast<std::size_t>(r)];
    const std::uint32_t before = target;
    target = (target & ~mask) | (state & mask);
    // One row has the focus; a single-selection list has one selected row.
    const std::uint32_t gained = target & ~before;
    std::uint32_t exclusive = gained & LVIS_FOCUSED;
    if ((style_ & LVS_SINGLESEL) != 0) exclusive |= gained & LVIS_SELECTED;
    if (exclusive == 0) continue;
    for (int other = 0; other < ItemCount(); ++other) {
      if (other != r) wanted[static_cast<std::size_t>(other)] &= ~exclusive;
    }
  }
  std::vector<StateChange> losing;
  std::vector<StateChange> gaining;
  for (int r = 0; r < ItemCount(); ++r) {
    const std::uint32_t before = model_->RowAt(r).state;
    const std::uint32_t after = wanted[static_cast<std::size_t>(r)];
    if (before == after) continue;
    ((after & ~before) != 0 ? gaining : losing).push_back(StateChange{r, before, after});
  }
  losing.insert(losing.end(), gaining.begin(), gaining.end());
  ChangeStates(losing);
}

std::optional<Rect> CQtListView::ItemRect(int row) const {
  const QTreeView* view = View();
  if (!view || !model_->HasRow(row) || ColumnCount() == 0) return std::nullopt;
  const QRect cell = view->visualRect(model_->index(row, 0));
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
  const int row = (clientPoint.y - first->top) / first->Height();
  return row < ItemCount() ? row : -1;
}

void CQtListView::SortItems(const std::function<int(std::uintptr_t, std::uintptr_t)>& compare) {
  if (IsGone() || ItemCount() < 2) return;
  const std::vector<int> newIndexOf = model_->SortRows(compare);
  if (model_->HasRow(selectionMark_)) selectionMark_ = newIndexOf[static_cast<std::size_t>(selectionMark_)];
}

void CQtListView::SetHeaderFont(const FontHandle& font, bool redraw) {
  QTreeView* view = View();
  if (!view) return;
  headerFont_ = font;
  view->header()->setFont(ToQFont(font));
  if (redraw) view->header()->update();
}

void CQtListView::SetExtendedStyle(std::uint32_t mask, std::uint32_t style) {
  if (IsGone()) return;
  // A mask of 0 stands for every style, as on the platform.
  const std::uint32_t changed = mask == 0 ? ~std::uint32_t{0} : mask;
  extendedStyle_ = (extendedStyle_ & ~changed) | (style & changed);
  ShowAllStates();
}

void CQtListView::OnLeftButtonDown(Point clientPoint) {
  if (!TakesInput()) return;
  View()->setFocus(Qt::MouseFocusReason);
  const int row = HitTest(clientPoint);
  // The mark is in place before the notifications, which read it.
  if (row >= 0) selectionMark_ = row;
  pressed_ = true;
  ChangeStates(row >= 0 ? SelectOnly(row) : ClearSelection());
}

void CQtListView::OnLeftButtonUp(Point clientPoint) {
  if (!pressed_) return;
  pressed_ = false;
  if (!TakesInput()) return;
  NotifyInfo click = Notification(Id(), NM_CLICK, HitTest(clientPoint));
  click.point = clientPoint;
  NotifyParent(click);
}

void CQtListView::OnMoveKey(KeyMove move) {
  QTreeView* view = View();
  if (!TakesInput() || ItemCount() == 0) return;
  int focused = -1;
  for (int r = 0; r < ItemCount() && focused < 0; ++r) {
    if ((model_->RowAt(r).state & LVIS_FOCUSED) != 0) focused = r;
  }
  const std::optional<Rect> first = ItemRect(0);
  const int rowHeight = first ? std::max(1, first->Height()) : 1;
  const int page = std::max(1, view->viewport()->height() / rowHeight - 1);
  int target = focused;
  switch (move) {
    case KeyMove::Up:
      target = focused < 0 ? 0 : focused - 1;
      break;
    case KeyMove::Down:
      target = focused + 1;
      break;
    case KeyMove::PageUp:
      target = focused < 0 ? 0 : focused - page;
      break;
    case KeyMove::PageDown:
      target = std::max(focused, 0) + page;
      break;
    case KeyMove::Home:
      target = 0;
      break;
    case KeyMove::End:
      target = ItemCount() - 1;
      break;
  }
  target = std::clamp(target, 0, ItemCount() - 1);
  selectionMark_ = target;
  view->scrollTo(model_->index(target, 0));
  ChangeStates(SelectOnly(target));
}

std::vector<CQtListView::StateChange> CQtListView::SelectOnly(int row) const {
  std::vector<StateChange> changes;
  for (int r = 0; r < ItemCount(); ++r) {
    const std::uint32_t state = model_->RowAt(r).state;
    if (r != row && (state & kRowStates) != 0) changes.push_back(StateChange{r, state, state & ~kRowStates});
  }
  const std::uint32_t state = model_->RowAt(row).state;
  if ((state & kRowStates) != kRowStates) changes.push_back(StateChange{row, state, state | kRowStates});
  return changes;
}

std::vector<CQtListView::StateChange> CQtListView::ClearSelection() const {
  std::vector<StateChange> changes;
  for (int r = 0; r < ItemCount(); ++r) {
    const std::uint32_t state = model_->RowAt(r).state;
    if ((state & LVIS_SELECTED) != 0) changes.push_back(StateChange{r, state, state & ~LVIS_SELECTED});
  }
  return changes;
}

void CQtListView::ChangeStates(const std::vector<StateChange>& changes) {
  if (changes.empty()) return;
  for (const StateChange& change : changes) model_->RowAt(change.row).state = change.newState;
  if (changes.size() > kIncrementalChanges) {
    ShowAllStates();
  } else {
    ShowStates(changes);
  }
  for (const StateChange& change : changes) {
    NotifyInfo info = Notification(Id(), LVN_ITEMCHANGED, change.row);
    info.newState = change.newState;
    info.oldState = change.oldState;
    info.changed = LVIF_STATE;
    NotifyParent(info);
  }
}

void CQtListView::ShowStates(const std::vector<StateChange>& changes) {
  QTreeView* view = View();
  if (!view) return;
  QItemSelectionModel* selection = view->selectionModel();
  const bool fullRow = (extendedStyle_ & LVS_EX_FULLROWSELECT) != 0;
  const QItemSelectionModel::SelectionFlags span = fullRow ? QItemSelectionModel::Rows : QItemSelectionModel::NoUpdate;
  for (const StateChange& change : changes) {
    const QModelIndex cell = model_->index(change.row, 0);
    if (((change.oldState ^ change.newState) & LVIS_SELECTED) != 0) {
      const bool selected = (change.newState & LVIS_SELECTED) != 0;
      selection->select(cell, (selected ? QItemSelectionModel::Select : QItemSelectionModel::Deselect) | span);
    }
    const bool focused = (change.newState & LVIS_FOCUSED) != 0;
    if (focused && (change.oldState & LVIS_FOCUSED) == 0) {
      selection->setCurrentIndex(cell, QItemSelectionModel::NoUpdate);
    } else if (!focused && selection->currentIndex().row() == change.row) {
      selection->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    }
  }
}

void CQtListView::ShowAllStates() {
  QTreeView* view = View();
  if (!view || ColumnCount() == 0) return;
  const bool fullRow = (extendedStyle_ & LVS_EX_FULLROWSELECT) != 0;
  const int lastColumn = fullRow ? ColumnCount() - 1 : 0;
  QItemSelection selected;
  QModelIndex focused;
  int runStart = -1;
  for (int r = 0; r <= ItemCount(); ++r) {
    const std::uint32_t state = r < ItemCount() ? model_->RowAt(r).state : 0;
    if ((state & LVIS_FOCUSED) != 0) focused = model_->index(r, 0);
    const bool isSelected = (state & LVIS_SELECTED) != 0;
    if (isSelected && runStart < 0) runStart = r;
    if (!isSelected && runStart >= 0) {
      selected.select(model_->index(runStart, 0), model_->index(r - 1, lastColumn));
      runStart = -1;
    }
  }
  QItemSelectionModel* selection = view->selectionModel();
  selection->select(selected, QItemSelectionModel::ClearAndSelect);
  selection->setCurrentIndex(focused, QItemSelectionModel::NoUpdate);
}

void CQtListView::ForgetWidestTexts(int column) {
  if (column < 0) {
    widestTexts_.clear();
  } else if (static_cast<std::size_t>(column) < widestTexts_.size()) {
    widestTexts_[static_cast<std::size_t>(column)].reset();
  }
}

void CQtListView::NotifyParent(const NotifyInfo& info) {
  Message message{WM_NOTIFY, static_cast<WParam>(info.idFrom), 0};
  message.notify = &info;
  dialog_.SendMessage(message);
}

}  // namespace platform::ui
