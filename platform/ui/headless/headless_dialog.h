#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "platform/ui/dialog_template.h"
#include "platform/ui/headless/headless_window.h"

namespace platform::ui {

class CHeadlessButton;
class CHeadlessEdit;
class CHeadlessListView;

// Which border a user drags, with the platform's WM_SIZING codes (the message's wParam).
enum class SizingEdge : WParam {
  Left = 1,
  Right = 2,
  Top = 3,
  TopLeft = 4,
  TopRight = 5,
  Bottom = 6,
  BottomLeft = 7,
  BottomRight = 8,
};

// A dialog made from a template: one child per template entry, in tab order, placed at the
// template's rectangle mapped from dialog units to pixels with the backend's base units of the
// template's font. The dialog and every child start with the template's font (none when the
// template names no face); a child is visible when its style has WS_VISIBLE, the dialog starts
// hidden. A radio button's group runs from the nearest child at or before it with WS_GROUP up to
// the next child with WS_GROUP.
//
// Messages for the dialog go to its handler; what the handler declines gets the default
// processing, which does nothing except pass WM_HELP on to the parent window. A move that changes
// the size notifies WM_SIZE with the new client size.
class CHeadlessDialog : public CHeadlessWindow, public IDialog {
 public:
  CHeadlessDialog(CHeadlessBackend& backend, const DialogTemplate& dialogTemplate, IWindow* parent,
                  Size baseUnits);
  ~CHeadlessDialog() override;

  // The headless dialog behind a window of this backend, or null.
  static CHeadlessDialog* From(IWindow* window);

  // Null for an unknown ID and once the dialog is destroyed.
  IWindow* Child(ControlId id) override;
  void SetMessageHandler(IMessageHandler* newHandler) override { handler = newHandler; }
  void SetBackgroundColour(std::optional<ColorRef> colour) override { background = colour; }
  std::optional<ColorRef> BackgroundColour() const override { return background; }
  // The handler gets WM_DESTROY while the children still exist, then the children are destroyed
  // and, last, the handler gets WM_NCDESTROY. The objects stay until the dialog is deleted, so a
  // wrapper still bound to a child does not dangle. Deleting a dialog that was not destroyed
  // sends nothing.
  void Destroy() override;
  bool IsDestroyed() const override { return CHeadlessWindow::IsDestroyed(); }
  void Move(const Rect& rect, bool repaint) override;

  IDialog* AsDialog() override { return this; }

  // Inspection. The Find functions answer after destruction too.
  const DialogTemplate& Template() const { return dialogTemplate; }
  const std::vector<CHeadlessWindow*>& Children() const { return tabOrder; }
  CHeadlessWindow* FindChild(ControlId id) const;
  CHeadlessListView* FindListView(ControlId id) const;
  CHeadlessEdit* FindEdit(ControlId id) const;
  CHeadlessButton* FindButton(ControlId id) const;
  // The child that has the keyboard focus, or null.
  CHeadlessWindow* FocusedChild() const;
  // Tab and Shift+Tab, as the platform's dialog manager answers them: the focus goes to the next
  // (or previous) child in tab order that has WS_TABSTOP and takes input, round the end.
  void MoveFocusToNextTabStop(bool backward);
  IMessageHandler* MessageHandler() const { return handler; }

  // Driving. ClickChild clicks the middle of the child (false for an unknown ID or a child that
  // takes no input). PressF1 sends WM_HELP, as F1 anywhere in the enabled dialog does.
  bool ClickChild(ControlId id);
  bool PressF1();
  // Sets the client size and notifies WM_SIZE, changed or not.
  void Resize(Size clientSize);
  // The user drags a border: WM_SIZING with the proposed window rectangle (screen coordinates),
  // which the handler may change; the dialog then takes the resulting rectangle (WM_SIZE when
  // its size changes), which is returned.
  Rect DragBorder(SizingEdge edge, const Rect& proposedWindowRect);

  // For the children: a message to the handler, then the default processing.
  LResult Deliver(const Message& message);
  // The radio buttons of the child's group, in tab order.
  std::vector<CHeadlessButton*> RadioGroupOf(const CHeadlessWindow& child) const;

 protected:
  LResult ProcessMessage(const Message& message) override;

 private:
  DialogTemplate dialogTemplate;
  std::vector<std::unique_ptr<CHeadlessWindow>> children;
  std::vector<CHeadlessWindow*> tabOrder;
  IMessageHandler* handler = nullptr;
  std::optional<ColorRef> background;
  bool destroying = false;
  // False once the object is gone: a handler may let go of the dialog it handles a message for.
  std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

}  // namespace platform::ui
