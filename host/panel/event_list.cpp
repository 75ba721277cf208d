#include "host/panel/event_list.h"

#include <QScrollBar>
#include <QTreeView>

#include "host/panel/control_children.h"
#include "interfaces/list_columns.h"
#include "platform/ui/qt/qt_backend.h"
#include "platform/ui/qt/qt_text.h"

namespace orvo::panel {
namespace {

using platform::ui::ToQString;

// A click lands this far inside the row's rectangle, clear of its edges.
constexpr int kClickInset = 2;

}  // namespace

CEventList::CEventList(platform::ui::IDialog* controlDialog) : dialog(controlDialog) {}

platform::ui::IListView* CEventList::List() const {
  if (!dialog) return nullptr;
  platform::ui::IWindow* list = dialog->Child(kEventListId);
  return list ? list->AsListView() : nullptr;
}

int CEventList::RowCount() const {
  const platform::ui::IListView* list = List();
  return list ? list->ItemCount() : 0;
}

QString CEventList::Cell(int row, int column) const {
  const platform::ui::IListView* list = List();
  return list ? ToQString(list->ItemText(row, column)) : QString();
}

QStringList CEventList::Captions() const {
  QStringList captions;
  const platform::ui::IListView* list = List();
  for (int column = 0; list && column < list_columns::kCount; ++column) captions.push_back(ToQString(list->Column(column).caption));
  return captions;
}

int CEventList::MarkedRow() const {
  const platform::ui::IListView* list = List();
  return list ? list->SelectionMark() : -1;
}

QString CEventList::EventIdLabel() const {
  platform::ui::IWindow* label = dialog ? dialog->Child(kEventIdLabelId) : nullptr;
  return label ? ToQString(label->Text()) : QString();
}

std::u16string CEventList::EventIdText() const {
  platform::ui::IWindow* box = dialog ? dialog->Child(kEventIdBoxId) : nullptr;
  return box ? box->Text() : std::u16string();
}

std::u16string CEventList::DetailText() const {
  platform::ui::IWindow* box = dialog ? dialog->Child(kDetailBoxId) : nullptr;
  return box ? box->Text() : std::u16string();
}

void CEventList::SelectRow(int row) {
  platform::ui::IListView* list = List();
  // A row outside the list is ignored, which leaves the earlier selection and its details in
  // place.
  if (!list || row < 0 || row >= list->ItemCount()) return;
  std::optional<platform::ui::Rect> rect = list->ItemRect(row);
  if (!rect) return;
  // The list scrolls by rows: a row out of view comes to its top.
  const platform::ui::Size client = list->ClientSize();
  auto* view = qobject_cast<QTreeView*>(platform::ui::CQtBackend::WidgetOf(list));
  // For a client height of 200, a row from 190 to 210 is cut off at the bottom and is scrolled,
  // while one from 180 to 200 still fits.
  if (view && (rect->top < 0 || rect->bottom > client.cy)) {
    view->verticalScrollBar()->setValue(row);
    // Scrolling moves the row, so its old rectangle would put the click on another place in the
    // list.
    rect = list->ItemRect(row);
    if (!rect) return;
  }
  const platform::ui::Point point{rect->left + kClickInset, rect->top + kClickInset};
  list->SendMessage(platform::ui::LeftButtonDownMessage(point));
  // The release repeats the press at the same point, making a complete click without a drag; its
  // wParam is 0 because no button is held any more.
  platform::ui::Message release = platform::ui::LeftButtonDownMessage(point);
  release.code = platform::ui::WM_LBUTTONUP;
  release.wParam = 0;
  list->SendMessage(release);
}

void CEventList::MarkRow(int row) {
  platform::ui::IListView* list = List();
  if (!list || row < 0 || row >= list->ItemCount()) return;
  constexpr std::uint32_t kSelectedAndFocused = platform::ui::LVIS_SELECTED | platform::ui::LVIS_FOCUSED;
  // The control shows the details when a row becomes selected and focused; a row that is so
  // already is let go first.
  if (list->ItemState(row, kSelectedAndFocused) == kSelectedAndFocused) list->SetItemState(row, 0, kSelectedAndFocused);
  list->SetSelectionMark(row);
  // Qt's view scrolls to its current row when it has the focus mark, unless told not to.
  auto* view = qobject_cast<QAbstractItemView*>(platform::ui::CQtBackend::WidgetOf(list));
  const bool follows = view && view->hasAutoScroll();
  if (view) view->setAutoScroll(false);
  list->SetItemState(row, kSelectedAndFocused, kSelectedAndFocused);
  if (view) view->setAutoScroll(follows);
}

}  // namespace orvo::panel
