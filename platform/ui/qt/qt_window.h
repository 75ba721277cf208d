#pragma once
#include <QColor>
#include <QMetaObject>
#include <QPointer>
#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

#include "platform/ui/window.h"

namespace platform::ui {

class CPostedMessageReceiver;

// A window of the Qt backend over its widget. Once the widget is gone (destroyed with its
// dialog or its parent) every operation does nothing and every query answers as for an empty
// window, so code that still holds the window stays safe.
//
// Coordinates: a child's rectangle is in its dialog's client area, which is the dialog widget's
// own area; the client area of a widget with a frame or scroll bars is its viewport.
class CQtWindow : public virtual IWindow {
 public:
  CQtWindow(QWidget* widget, ControlId id);
  ~CQtWindow() override;
  CQtWindow(const CQtWindow&) = delete;
  CQtWindow& operator=(const CQtWindow&) = delete;

  ControlId Id() const override { return id; }
  // The window title; the children show their text in their own way.
  void SetText(std::u16string_view text) override;
  std::u16string Text() const override;
  void SetFont(const FontHandle& font, bool redraw) override;
  FontHandle GetFont() const override { return widget ? font : nullptr; }
  void Enable(bool enable) override;
  // The window's own state, whatever its parent's.
  bool IsEnabled() const override;
  void Show(bool show) override;
  // The window's own visibility, whatever its parent's.
  bool IsVisible() const override;
  // The rectangle is taken exactly; a negative width or height becomes 0. A window that is not
  // shown learns its new size at once, as a shown one does.
  void Move(const Rect& rect, bool repaint) override;
  void RedrawNow() override;
  void InvalidateRect(const Rect& clientRect) override;
  Rect WindowRect() const override;
  Size ClientSize() const override;
  void SetFocus() override;
  // True while the window is the one its top-level window gives the keyboard to, active or not.
  bool HasFocus() const override;
  // The default processing of a child: F1 (WM_KEYDOWN with VK_F1) becomes WM_HELP to its dialog,
  // unless the child is disabled; everything else is left alone.
  LResult SendMessage(const Message& message) override;
  std::unique_ptr<IDrawingSurface> GetDrawingSurface() override;

  QWidget* Widget() const { return widget; }
  // The dialog a child belongs to; a dialog or host window has none.
  void SetOwnerDialog(IWindow* dialog) { ownerDialog = dialog; }
  // Queues the message; it goes through SendMessage once the event loop runs, and is dropped
  // when the window is gone by then.
  void Post(const Message& message);
  // Ends the window's tie to its widget: from now on it is a window that is gone, and the
  // widget's signals no longer reach it.
  void Detach();
  bool IsGone() const { return widget.isNull(); }

  // The dialog tells its children when they lose the keyboard focus, so that each can notify
  // the dialog the way its kind does.
  virtual void OnFocusLost() {}
  // The dialog's background brush, for the children that paint their own background with it
  // (read-only edits); none gives the system colours. Labels, check boxes and radio buttons are
  // transparent and show the dialog's colour as it is.
  virtual void ApplyDialogBackground(const std::optional<QColor>& colour) { (void)colour; }

 protected:
  // A connection from the widget to this window, cut when the window detaches.
  void Track(QMetaObject::Connection connection) { connections.push_back(std::move(connection)); }

 private:
  QPointer<QWidget> widget;
  ControlId id = 0;
  IWindow* ownerDialog = nullptr;
  FontHandle font;
  std::unique_ptr<CPostedMessageReceiver> receiver;
  std::vector<QMetaObject::Connection> connections;
};

// The signed 16-bit client coordinates that a mouse message packs into lParam.
Point MousePoint(LParam lParam);

// The window behind a widget of this backend, or null.
CQtWindow* WindowOfWidget(const QWidget* widget);

}  // namespace platform::ui
