/*
 * Picks the child that gets the focus by testing the navigation keys held down at that moment
 * first, then the child ID kept in the control's lastFocusChild, then template order.
 */
#include "dialog/dialog_focus.h"

#include <vector>

#include "core/control_object.h"
#include "dialog/dialog_resources.h"
#include "platform/ui/backend.h"

namespace orvo {
namespace {

using platform::ui::ControlId;

bool TakesFocus(const platform::ui::IWindow* child) {
  return child && child->IsEnabled() && child->IsVisible();
}

// The tab-stop children, in tab order, that can take the focus now.
std::vector<platform::ui::IWindow*> FocusCandidates(platform::ui::IDialog& dialog) {
  std::vector<platform::ui::IWindow*> candidates;
  // The template's entry order carries over to the result, so its front and back are the first and
  // last stops.
  for (const platform::ui::ChildTemplate& entry : DialogTemplate100().children) {
    if ((entry.style & platform::ui::WS_TABSTOP) == 0) continue;
    if (platform::ui::IWindow* child = dialog.Child(entry.id); TakesFocus(child)) candidates.push_back(child);
  }
  return candidates;
}

bool KeyDown(int virtualKey) {
  const platform::ui::IBackend* backend = platform::ui::Backend();
  return backend && backend->IsKeyDown(virtualKey);
}

}  // namespace

void NoteFocusLoss(COrvoDiagnosticControl& control, ControlId child) { control.lastFocusChild = child; }

// 0 means no child is remembered; releasing the dialog's controls resets it, so a new window does
// not inherit an old ID.
void ForgetFocusChild(COrvoDiagnosticControl& control) { control.lastFocusChild = 0; }

void RestoreDialogFocus(COrvoDiagnosticControl& control) {
  using namespace platform::ui;
  IDialog* dialog = control.ControlWindow();
  if (!dialog) return;
  const std::vector<IWindow*> candidates = FocusCandidates(*dialog);
  // front() and back() below need at least one element.
  if (candidates.empty()) return;
  // Moving backwards into the dialog lands on its last child, moving forwards on its first.
  const bool tab = KeyDown(VK_TAB);
  // Must precede the plain Tab test, which would also accept Shift+Tab and go forwards.
  if ((tab && KeyDown(VK_SHIFT)) || KeyDown(VK_UP) || KeyDown(VK_LEFT)) {
    candidates.back()->SetFocus();
    return;
  }
  if (tab || KeyDown(VK_DOWN) || KeyDown(VK_RIGHT)) {
    candidates.front()->SetFocus();
    return;
  }
  if (control.lastFocusChild != 0) {
    // The remembered child may since have been disabled or hidden, so it is tested again; it need
    // not be a tab stop.
    if (platform::ui::IWindow* child = dialog->Child(control.lastFocusChild); TakesFocus(child)) {
      child->SetFocus();
      return;
    }
  }
  candidates.front()->SetFocus();
}

}  // namespace orvo
