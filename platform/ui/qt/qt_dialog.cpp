#include "platform/ui/qt/qt_dialog.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPalette>
#include <QResizeEvent>
#include <QWidget>

#include "platform/ui/dialog_units.h"
#include "platform/ui/edit_tab_stops.h"
#include "platform/ui/qt/qt_button.h"
#include "platform/ui/qt/qt_edit.h"
#include "platform/ui/qt/qt_font.h"
#include "platform/ui/qt/qt_label.h"
#include "platform/ui/qt/qt_list_view.h"
#include "platform/ui/qt/qt_text.h"

namespace platform::ui {
namespace {

constexpr std::uint32_t kDisabledStyle = 0x08000000;  // WS_DISABLED

QColor ToQColor(ColorRef colour) { return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF); }

// The dialog's widget reports what happens to it, and watches its children for F1 and for the
// loss of the keyboard focus.
class CDialogWidget : public QWidget {
 public:
  explicit CDialogWidget(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(true);
    setFocusPolicy(Qt::NoFocus);
  }
  ~CDialogWidget() override {
    if (owner) owner->OnWidgetDestroying();
  }
  void SetOwner(CQtDialog* dialog) { owner = dialog; }

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QWidget::resizeEvent(event);
    if (owner) owner->OnResized(event->size());
  }
  void focusInEvent(QFocusEvent* event) override {
    QWidget::focusInEvent(event);
    if (owner) owner->OnFocusIn();
  }
  void keyPressEvent(QKeyEvent* event) override {
    if (owner && owner->OnChildEvent(this, event)) return;
    QWidget::keyPressEvent(event);
  }
  void mousePressEvent(QMouseEvent* event) override {
    if (owner && owner->OnChildEvent(this, event)) return;
    QWidget::mousePressEvent(event);
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (owner && owner->OnChildEvent(watched, event)) return true;
    return QWidget::eventFilter(watched, event);
  }

 private:
  CQtDialog* owner = nullptr;
};

CDialogWidget* DialogWidgetOf(QWidget* widget) { return static_cast<CDialogWidget*>(widget); }

std::unique_ptr<CQtWindow> MakeChild(CQtDialog& dialog, QWidget* parent, const ChildTemplate& child, int group) {
  switch (child.kind) {
    case ChildKind::ListView:
      return std::make_unique<CQtListView>(dialog, parent, child);
    case ChildKind::CheckBox:
    case ChildKind::RadioButton:
    case ChildKind::PushButton:
      return std::make_unique<CQtButton>(dialog, parent, child, group);
    case ChildKind::Edit:
      return std::make_unique<CQtEdit>(dialog, parent, child);
    case ChildKind::Label:
      return std::make_unique<CQtLabel>(parent, child);
  }
  return nullptr;
}

// Keeps count of the messages being handled, so that a window destroyed from inside one of them
// is deleted only once Qt has left the widget's event handling. The count outlives the dialog
// object when a handler lets go of it.
template <typename State>
class CDispatchScope {
 public:
  explicit CDispatchScope(std::shared_ptr<State> shared) : state(std::move(shared)) { ++state->depth; }
  ~CDispatchScope() { --state->depth; }
  CDispatchScope(const CDispatchScope&) = delete;
  CDispatchScope& operator=(const CDispatchScope&) = delete;

 private:
  std::shared_ptr<State> state;
};

}  // namespace

Size DialogBaseUnitsOf(const FontHandle& font) {
  const QFontMetrics metrics(ToQFont(font));
  return Size{AverageCharacterWidth(metrics.horizontalAdvance(ToQString(kAverageWidthLetters))), metrics.height()};
}

CQtDialog::CQtDialog(const DialogTemplate& dialogTemplate, QWidget* parent)
    : CQtWindow(new CDialogWidget(parent), 0) {
  QWidget* widget = Widget();
  DialogWidgetOf(widget)->SetOwner(this);
  widget->hide();

  const FontHandle font =
      dialogTemplate.fontFace.empty()
          ? FontHandle()
          : CreateFontIndirect(TemplateFontDefinition(dialogTemplate.fontFace, dialogTemplate.fontPointSize));
  baseUnits = DialogBaseUnitsOf(font);
  SetFont(font, false);
  const Size size = DialogUnitsToPixels(dialogTemplate.dialogUnits, baseUnits);
  widget->resize(size.cx, size.cy);

  // Radio buttons belong together from one child that starts a group up to the next one.
  int group = 0;
  for (const ChildTemplate& child : dialogTemplate.children) {
    if ((child.style & WS_GROUP) != 0) ++group;
    AddChild(MakeChild(*this, widget, child, group), child, font);
  }
}

CQtDialog::~CQtDialog() {
  dispatch->alive = false;
  QWidget* widget = Widget();
  if (!widget) return;
  // The object goes without the window's messages: whoever deletes it is past caring for them.
  DialogWidgetOf(widget)->SetOwner(nullptr);
  for (const std::unique_ptr<CQtWindow>& child : children) child->Detach();
  Detach();
  if (dispatch->depth > 0) {
    widget->hide();
    widget->deleteLater();
    return;
  }
  delete widget;
}

void CQtDialog::AddChild(std::unique_ptr<CQtWindow> child, const ChildTemplate& childTemplate, const FontHandle& font) {
  QWidget* widget = child->Widget();
  const Rect pixels = DialogUnitsToPixels(childTemplate.dialogUnits, baseUnits);
  widget->setGeometry(pixels.left, pixels.top, std::max(0, pixels.Width()), std::max(0, pixels.Height()));
  child->SetFont(font, false);
  if (childTemplate.kind == ChildKind::Label) {
    widget->setFocusPolicy(Qt::NoFocus);
  } else {
    widget->setFocusPolicy((childTemplate.style & WS_TABSTOP) != 0 ? Qt::StrongFocus : Qt::ClickFocus);
  }
  if ((childTemplate.style & kDisabledStyle) != 0) widget->setEnabled(false);
  widget->setVisible((childTemplate.style & WS_VISIBLE) != 0);
  widget->installEventFilter(Widget());
  // A list takes its clicks in its viewport, which has to be watched for them as well.
  if (auto* area = qobject_cast<QAbstractScrollArea*>(widget)) area->viewport()->installEventFilter(Widget());
  child->SetOwnerDialog(this);
  child->ApplyDialogBackground(std::nullopt);
  children.push_back(std::move(child));
}

IWindow* CQtDialog::Child(ControlId id) {
  for (const std::unique_ptr<CQtWindow>& child : children) {
    if (child->Id() == id) return child.get();
  }
  return nullptr;
}

void CQtDialog::SetBackgroundColour(std::optional<ColorRef> colour) {
  background = colour;
  QWidget* widget = Widget();
  if (!widget) return;
  const std::optional<QColor> brush = colour ? std::optional<QColor>(ToQColor(*colour)) : std::nullopt;
  // Labels, check boxes and radio buttons are transparent and show the dialog's own colour.
  QPalette palette;
  if (brush) palette.setColor(QPalette::Window, *brush);
  widget->setPalette(palette);
  for (const std::unique_ptr<CQtWindow>& child : children) child->ApplyDialogBackground(brush);
  widget->update();
}

void CQtDialog::Destroy() { Teardown(false); }

LResult CQtDialog::SendMessage(const Message& message) {
  if (destroyed) return 0;
  const std::shared_ptr<DispatchState> state = dispatch;
  if (const std::optional<LResult> result = Deliver(message)) return *result;
  // The handler may have let go of this dialog.
  if (!state->alive) return 0;
  return DefaultProcessing(message);
}

std::optional<LResult> CQtDialog::Deliver(const Message& message) {
  if (!handler) return std::nullopt;
  const CDispatchScope scope(dispatch);
  return handler->HandleMessage(message);
}

LResult CQtDialog::DefaultProcessing(const Message& message) {
  if (message.code == WM_KEYDOWN && message.wParam == static_cast<WParam>(VK_F1)) return SendMessage(Message{WM_HELP});
  if (message.code == WM_HELP) {
    // Help nobody here wants goes on to the window around the dialog.
    QWidget* widget = Widget();
    CQtWindow* parent = widget ? WindowOfWidget(widget->parentWidget()) : nullptr;
    return parent ? parent->SendMessage(message) : 0;
  }
  if (message.code != WM_SETFOCUS) return 0;
  for (const std::unique_ptr<CQtWindow>& child : children) {
    QWidget* widget = child->Widget();
    if (widget && widget->isEnabled() && !widget->isHidden() && (widget->focusPolicy() & Qt::TabFocus) != 0) {
      widget->setFocus(Qt::TabFocusReason);
      return 0;
    }
  }
  return 0;
}

void CQtDialog::OnResized(QSize size) {
  if (destroyed || size == lastNotifiedSize) return;
  lastNotifiedSize = size;
  SendMessage(SizeMessage(size.width(), size.height()));
}

void CQtDialog::OnFocusIn() { SendMessage(Message{WM_SETFOCUS}); }

bool CQtDialog::OnChildEvent(QObject* watched, QEvent* event) {
  if (destroyed) return false;
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier) return false;
    SendMessage(Message{WM_HELP});
    return true;
  }
  if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
    const std::shared_ptr<DispatchState> state = dispatch;
    SendMessage(Message{WM_MOUSEACTIVATE});
    // A handler that let go of the dialog leaves no widget for the press.
    return !state->alive;
  }
  if (event->type() == QEvent::FocusOut) {
    for (const std::unique_ptr<CQtWindow>& child : children) {
      if (child->Widget() == watched) child->OnFocusLost();
    }
    // The focus already sits where it goes: outside the dialog, the dialog has lost it.
    QWidget* now = QApplication::focusWidget();
    if (!destroyed && Widget() && (!now || !Widget()->isAncestorOf(now))) SendMessage(Message{WM_KILLFOCUS});
  }
  return false;
}

void CQtDialog::OnWidgetDestroying() { Teardown(true); }

void CQtDialog::Teardown(bool widgetDying) {
  if (destroyed) return;
  destroyed = true;
  QWidget* widget = Widget();
  const std::shared_ptr<DispatchState> state = dispatch;
  Deliver(Message{WM_DESTROY});
  if (!state->alive) return;
  if (widget) DialogWidgetOf(widget)->SetOwner(nullptr);
  for (const std::unique_ptr<CQtWindow>& child : children) child->Detach();
  Detach();
  if (widget && widgetDying) {
    // Qt would delete the children only after this, once the dialog's own part is gone; the
    // platform destroys them before the dialog's last message.
    qDeleteAll(widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
  } else if (widget && dispatch->depth > 0) {
    widget->hide();
    widget->deleteLater();
  } else {
    delete widget;
  }
  Deliver(Message{WM_NCDESTROY});
}

}  // namespace platform::ui
