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
  explicit CPostedMessageEvent(const Message& message) : QEvent(kPostedMessageEvent), message_(message) {
    if (message.notify) {
      notify_ = *message.notify;
      message_.notify = &notify_;
    }
    if (message.sizingRect) {
      sizingRect_ = *message.sizingRect;
      message_.sizingRect = &sizingRect_;
    }
  }
  const Message& PostedMessage() const { return message_; }

 private:
  Message message_;
  NotifyInfo notify_;
  Rect sizingRect_;
};

}  // namespace

// Posted messages wait in Qt's queue addressed to this object. It lives exactly as long as its
// window, so the queue forgets the messages of a window that is deleted.
class CPostedMessageReceiver : public QObject {
 public:
  explicit CPostedMessageReceiver(CQtWindow& window) : window_(window) {}

  bool event(QEvent* event) override {
    if (event->type() != kPostedMessageEvent) return QObject::event(event);
    if (!window_.IsGone()) window_.SendMessage(static_cast<CPostedMessageEvent*>(event)->PostedMessage());
    return true;
  }

 private:
  CQtWindow& window_;
};

CQtWindow::CQtWindow(QWidget* widget, ControlId id)
    : widget_(widget), id_(id), receiver_(std::make_unique<CPostedMessageReceiver>(*this)) {
  if (widget) widget->setProperty(kWindowProperty, QVariant::fromValue(static_cast<void*>(this)));
}

CQtWindow::~CQtWindow() { Detach(); }

void CQtWindow::Detach() {
  for (const QMetaObject::Connection& connection : connections_) QObject::disconnect(connection);
  connections_.clear();
  if (widget_) widget_->setProperty(kWindowProperty, QVariant());
  widget_ = nullptr;
}

void CQtWindow::SetText(std::u16string_view text) {
  if (widget_) widget_->setWindowTitle(ToQString(text));
}

std::u16string CQtWindow::Text() const { return widget_ ? ToU16(widget_->windowTitle()) : std::u16string(); }

void CQtWindow::SetFont(const FontHandle& font, bool redraw) {
  if (!widget_) return;
  font_ = font;
  widget_->setFont(ToQFont(font));
  if (redraw) widget_->update();
}

void CQtWindow::Enable(bool enable) {
  if (widget_) widget_->setEnabled(enable);
}

bool CQtWindow::IsEnabled() const {
  if (!widget_) return false;
  return !widget_->testAttribute(Qt::WA_ForceDisabled);
}

void CQtWindow::Show(bool show) {
  if (widget_) widget_->setVisible(show);
}

bool CQtWindow::IsVisible() const { return widget_ && !widget_->isHidden(); }

void CQtWindow::Move(const Rect& rect, bool repaint) {
  if (!widget_) return;
  const QSize oldSize = widget_->size();
  widget_->setGeometry(rect.left, rect.top, std::max(0, rect.Width()), std::max(0, rect.Height()));
  // Qt tells a widget that is not shown about its new size only when it is shown; the platform
  // tells at once, and the dialog lays itself out from that.
  if (!widget_->isVisible() && widget_->size() != oldSize) {
    QResizeEvent resized(widget_->size(), oldSize);
    QCoreApplication::sendEvent(widget_, &resized);
  }
  if (repaint) widget_->update();
}

void CQtWindow::RedrawNow() {
  if (widget_) widget_->repaint();
}

Rect CQtWindow::WindowRect() const {
  if (!widget_) return Rect{};
  if (widget_->isWindow()) {
    const QRect frame = widget_->frameGeometry();
    return Rect::FromXYWH(frame.x(), frame.y(), frame.width(), frame.height());
  }
  const QPoint origin = widget_->mapToGlobal(QPoint(0, 0));
  return Rect::FromXYWH(origin.x(), origin.y(), widget_->width(), widget_->height());
}

Size CQtWindow::ClientSize() const {
  if (!widget_) return Size{};
  const QSize size = widget_->contentsRect().size();
  return Size{size.width(), size.height()};
}

void CQtWindow::SetFocus() {
  if (widget_) widget_->setFocus(Qt::OtherFocusReason);
}

bool CQtWindow::HasFocus() const { return widget_ && widget_->window()->focusWidget() == widget_; }

LResult CQtWindow::SendMessage(const Message& message) {
  const bool helpKey = message.code == WM_KEYDOWN && message.wParam == static_cast<WParam>(VK_F1);
  if (!helpKey || !ownerDialog_ || !widget_ || !widget_->isEnabled()) return 0;
  return ownerDialog_->SendMessage(Message{WM_HELP});
}

std::unique_ptr<IDrawingSurface> CQtWindow::GetDrawingSurface() {
  if (!widget_) return nullptr;
  return std::make_unique<CQtDrawingSurface>();
}

void CQtWindow::Post(const Message& message) {
  QCoreApplication::postEvent(receiver_.get(), new CPostedMessageEvent(message));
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
