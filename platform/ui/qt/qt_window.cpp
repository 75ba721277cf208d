#include "platform/ui/qt/qt_window.h"

#include <QCoreApplication>
#include <QEvent>
#include <QResizeEvent>
#include <algorithm>

#include "platform/ui/qt/qt_drawing_surface.h"
#include "platform/ui/qt/qt_font.h"
#include "platform/ui/qt/qt_text.h"

namespace platform::ui {
namespace {

// The widget property that leads back from a widget to its window.
constexpr char kWindowProperty[] = "orvoWindow";

const QEvent::Type kPostedMessageEvent = static_cast<QEvent::Type>(QEvent::registerEventType());

// A posted message owns copies of the structures it points to, since the sender's are gone by
// the time it is handled.
class CPostedMessageEvent : public QEvent {
 public:
  explicit CPostedMessageEvent(const Message& posted) : QEvent(kPostedMessageEvent), message(posted) {
    if (posted.notify) {
      notify = *posted.notify;
      message.notify = &notify;
    }
    if (posted.sizingRect) {
      sizingRect = *posted.sizingRect;
      message.sizingRect = &sizingRect;
    }
  }
  const Message& PostedMessage() const { return message; }

 private:
  Message message;
  NotifyInfo notify;
  Rect sizingRect;
};

}  // namespace

// Posted messages wait in Qt's queue addressed to this object. It lives exactly as long as its
// window, so the queue forgets the messages of a window that is deleted.
class CPostedMessageReceiver : public QObject {
 public:
  explicit CPostedMessageReceiver(CQtWindow& window) : window(window) {}

  bool event(QEvent* event) override {
    if (event->type() != kPostedMessageEvent) return QObject::event(event);
    if (!window.IsGone()) window.SendMessage(static_cast<CPostedMessageEvent*>(event)->PostedMessage());
    return true;
  }

 private:
  CQtWindow& window;
};

CQtWindow::CQtWindow(QWidget* widget, ControlId id)
    : widget(widget), id(id), receiver(std::make_unique<CPostedMessageReceiver>(*this)) {
  if (widget) widget->setProperty(kWindowProperty, QVariant::fromValue(static_cast<void*>(this)));
}

CQtWindow::~CQtWindow() { Detach(); }

void CQtWindow::Detach() {
  for (const QMetaObject::Connection& connection : connections) QObject::disconnect(connection);
  connections.clear();
  if (widget) widget->setProperty(kWindowProperty, QVariant());
  widget = nullptr;
}

void CQtWindow::SetText(std::u16string_view text) {
  if (widget) widget->setWindowTitle(ToQString(text));
}

std::u16string CQtWindow::Text() const { return widget ? ToU16(widget->windowTitle()) : std::u16string(); }

void CQtWindow::SetFont(const FontHandle& chosen, bool redraw) {
  if (!widget) return;
  font = chosen;
  widget->setFont(ToQFont(chosen));
  if (redraw) widget->update();
}

void CQtWindow::Enable(bool enable) {
  if (widget) widget->setEnabled(enable);
}

bool CQtWindow::IsEnabled() const {
  if (!widget) return false;
  return !widget->testAttribute(Qt::WA_ForceDisabled);
}

void CQtWindow::Show(bool show) {
  if (widget) widget->setVisible(show);
}

bool CQtWindow::IsVisible() const { return widget && !widget->isHidden(); }

void CQtWindow::Move(const Rect& rect, bool repaint) {
  if (!widget) return;
  const QSize oldSize = widget->size();
  widget->setGeometry(rect.left, rect.top, std::max(0, rect.Width()), std::max(0, rect.Height()));
  // Qt tells a widget that is not shown about its new size only when it is shown; the platform
  // tells at once, and the dialog lays itself out from that.
  if (!widget->isVisible() && widget->size() != oldSize) {
    QResizeEvent resized(widget->size(), oldSize);
    QCoreApplication::sendEvent(widget, &resized);
  }
  if (repaint) widget->update();
}

void CQtWindow::RedrawNow() {
  if (widget) widget->repaint();
}

void CQtWindow::InvalidateRect(const Rect& clientRect) {
  if (widget) widget->update(clientRect.left, clientRect.top, clientRect.Width(), clientRect.Height());
}

Rect CQtWindow::WindowRect() const {
  if (!widget) return Rect{};
  if (widget->isWindow()) {
    const QRect frame = widget->frameGeometry();
    return Rect::FromXYWH(frame.x(), frame.y(), frame.width(), frame.height());
  }
  const QPoint origin = widget->mapToGlobal(QPoint(0, 0));
  return Rect::FromXYWH(origin.x(), origin.y(), widget->width(), widget->height());
}

Size CQtWindow::ClientSize() const {
  if (!widget) return Size{};
  const QSize size = widget->contentsRect().size();
  return Size{size.width(), size.height()};
}

void CQtWindow::SetFocus() {
  if (widget) widget->setFocus(Qt::OtherFocusReason);
}

bool CQtWindow::HasFocus() const { return widget && widget->window()->focusWidget() == widget; }

LResult CQtWindow::SendMessage(const Message& message) {
  const bool helpKey = message.code == WM_KEYDOWN && message.wParam == static_cast<WParam>(VK_F1);
  if (!helpKey || !ownerDialog || !widget || !widget->isEnabled()) return 0;
  return ownerDialog->SendMessage(Message{WM_HELP});
}

std::unique_ptr<IDrawingSurface> CQtWindow::GetDrawingSurface() {
  if (!widget) return nullptr;
  return std::make_unique<CQtDrawingSurface>();
}

void CQtWindow::Post(const Message& message) {
  QCoreApplication::postEvent(receiver.get(), new CPostedMessageEvent(message));
}

Point MousePoint(LParam lParam) {
  const auto bits = static_cast<std::uintptr_t>(lParam);
  return Point{static_cast<std::int16_t>(LoWord(bits)), static_cast<std::int16_t>(HiWord(bits))};
}

CQtWindow* WindowOfWidget(const QWidget* widget) {
  if (!widget) return nullptr;
  return static_cast<CQtWindow*>(widget->property(kWindowProperty).value<void*>());
}

}  // namespace platform::ui
