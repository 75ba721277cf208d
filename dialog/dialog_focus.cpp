#include "dialog/dialog_focus.h"

#include <map>

#include "core/orvo_diagnostic_control.h"
#include "dialog/dialog_resources.h"

namespace orvo {
namespace {

using platform::ui::ControlId;

// One entry per control whose dialog exists and has had a child lose the focus. Everything runs
// on the user-interface thread, so the table needs no lock.
std::map<const COrvoDiagnosticControl*, ControlId>& LastFocusChildren() {
  static std::map<const COrvoDiagnosticControl*, ControlId> children;
  return children;
}

bool TakesFocus(const platform::ui::IWindow* child) {
  return child && child->IsEnabled() && child->IsVisible();
}

}  // namespace

void NoteFocusLoss(const COrvoDiagnosticControl& control, ControlId child) { LastFocusChildren()[&control] = child; }

void ForgetFocusChild(const COrvoDiagnosticControl& control) { LastFocusChildren().erase(&control); }

void RestoreDialogFocus(COrvoDiagnosticControl& control) {
  platform::ui::IDialog* dialog = control.ControlWindow();
  if (!dialog) return;
  const auto& remembered = LastFocusChildren();
  if (const auto it = remembered.find(&control); it != remembered.end()) {
    if (platform::ui::IWindow* child = dialog->Child(it->second); TakesFocus(child)) {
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
