/*
 * Turns mouse presses and releases into clicks. A press sets a flag and takes the focus; the
 * release clears the flag and counts as a click only inside the client area. Clicked then updates
 * the check state according to the kind and reports to the dialog.
 */
#include "platform/ui/headless/headless_button.h"

#include <utility>

#include "platform/ui/headless/headless_dialog.h"

namespace platform::ui {

CHeadlessButton::CHeadlessButton(CHeadlessBackend& backend, CHeadlessDialog& dialog, HeadlessWindowDescription description)
    : CHeadlessWindow(backend, &dialog, &dialog, std::move(description)) {}

void CHeadlessButton::SetCheck(CheckState state) {
  if (Kind() == ChildKind::PushButton) return;
  check = state;
}

LResult CHeadlessButton::ProcessMessage(const Message& message) {
  switch (message.code) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:  // a button takes a double click as a second press
      pressed = true;
      SetFocus();
      return 0;
    case WM_LBUTTONUP: {
      if (!pressed) return 0;
      pressed = false;
      const Size client = ClientSize();
      const Point point = MessagePoint(message);
      // The right and bottom edges are outside: on a button 80 pixels wide, a release at x 79
      // clicks and one at x 80 does not.
      if (Rect{0, 0, client.cx, client.cy}.Contains(point)) Clicked();
      return 0;
    }
    default:
      return CHeadlessWindow::ProcessMessage(message);
  }
}

void CHeadlessButton::Clicked() {
  if (Kind() == ChildKind::CheckBox) {
    check = check == CheckState::Checked ? CheckState::Unchecked : CheckState::Checked;
  } else if (Kind() == ChildKind::RadioButton) {
    for (CHeadlessButton* member : Dialog()->RadioGroupOf(*this)) {
      if (member != this) member->check = CheckState::Unchecked;
    }
    check = CheckState::Checked;
  }
  // Kept last, because the handler may delete the dialog and this button with it.
  Dialog()->Deliver(CommandMessage(Id(), BN_CLICKED));
}

}  // namespace platform::ui
