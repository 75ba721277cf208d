#include "dialog/dialog_focus.h"

#include "core/orvo_diagnostic_control.h"
#include "dialog/dialog_resources.h"

namespace orvo {
namespace {

using platform::ui::ControlId;

bool TakesFocus(const platform::ui::IWindow* child) {
  return child && child->IsEnabled() && child->IsVisible();
}

}  // namespace

void NoteFocusLoss(COrvoDiagnosticControl& control, ControlId child) { control.lastFocusChild = child; }

void ForgetFocusChild(COrvoDiagnosticControl& control) { control.lastFocusChild = 0; }

void RestoreDialogFocus(COrvoDiagnosticControl& control) {
  platform::ui::IDialog* dialog = control.ControlWindow();
  if (!dialog) return;
  if (control.lastFocusChild != 0) {
    if (platform::ui::IWindow* child = dialog->Child(control.lastFocusChild); TakesFocus(child)) {
      child->SetFocus();
      return;
    }
  }
  for (const platform::ui::ChildTemplate& entry : DialogTemplate100().children) {
    if ((entry.style & platform::ui::WS_TABSTOP) == 0) continue;
    if (platform::ui::IWindow* child = dialog->Child(entry.id); TakesFocus(child)) {
      child->SetFocus();
      return;
    }
  }
}

}  // namespace orvo
