#pragma once
#include <QSize>
#include <memory>
#include <optional>
#include <vector>

#include "platform/ui/dialog_template.h"
#include "platform/ui/qt/qt_window.h"
#include "platform/ui/window.h"

class QEvent;
class QObject;

namespace platform::ui {

// A dialog made from a template: a plain QWidget whose children sit exactly where they are
// moved, the way the control computes every rectangle itself. The template's rectangles are
// converted with the base units of its font; every child gets the template's font.
//
// What reaches the message handler: WM_SIZE whenever the client size changes, WM_SETFOCUS when
// the dialog itself gets the keyboard focus, WM_KILLFOCUS when the focus leaves the dialog and
// its children for a window outside it, WM_MOUSEACTIVATE before a mouse button press anywhere
// in the dialog is handled (Qt has given the focus by then), WM_HELP for F1 anywhere in the dialog, the
// children's notifications (WM_COMMAND, WM_NOTIFY), and WM_DESTROY then WM_NCDESTROY when the
// window goes, by Destroy or with its parent widget. A message the handler declines gets the
// default processing: WM_SETFOCUS gives the focus to the first child that takes it by Tab,
// WM_KEYDOWN with VK_F1 becomes WM_HELP, and WM_HELP goes on to the parent window when that is
// a window of this backend (a wrapped host widget); everything else is left alone.
class CQtDialog : public CQtWindow, public IDialog {
 public:
  // `parent` null makes a top-level window. The dialog starts hidden.
  CQtDialog(const DialogTemplate& dialogTemplate, QWidget* parent);
  ~CQtDialog() override;

  IDialog* AsDialog() override { return this; }
  IWindow* Child(ControlId id) override;
  void SetMessageHandler(IMessageHandler* next) override { handler = next; }
  void SetBackgroundColour(std::optional<ColorRef> colour) override;
  std::optional<ColorRef> BackgroundColour() const override { return background; }
  void Destroy() override;
  bool IsDestroyed() const override { return destroyed; }
  LResult SendMessage(const Message& message) override;

  // Pixels of a dialog unit of this dialog's template font.
  Size BaseUnits() const { return baseUnits; }

  // From the dialog's widget.
  void OnResized(QSize size);
  void OnFocusIn();
  bool OnChildEvent(QObject* watched, QEvent* event);
  void OnWidgetDestroying();

 private:
  std::optional<LResult> Deliver(const Message& message);
  LResult DefaultProcessing(const Message& message);
  void AddChild(std::unique_ptr<CQtWindow> child, const ChildTemplate& childTemplate, const FontHandle& font);
  // Delivers WM_DESTROY, lets go of every widget, then delivers WM_NCDESTROY.
  void Teardown(bool widgetDying);

  std::vector<std::unique_ptr<CQtWindow>> children;
  IMessageHandler* handler = nullptr;
  std::optional<ColorRef> background;
  Size baseUnits;
  QSize lastNotifiedSize{-1, -1};
  bool destroyed = false;
  // Shared with the messages being handled, so that a handler may let go of this object: what
  // runs after the handler learns from it that the object is gone.
  struct DispatchState {
    int depth = 0;
    bool alive = true;
  };
  std::shared_ptr<DispatchState> dispatch = std::make_shared<DispatchState>();
};

// The platform's dialog base units for a font: the average width of the 52 Latin letters,
// rounded as (width of "A".."Z" "a".."z" / 26 + 1) / 2, and the font's line height (ascent plus
// descent).
Size DialogBaseUnitsOf(const FontHandle& font);

}  // namespace platform::ui
