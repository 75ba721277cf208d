#pragma once
#include "platform/ui/messages.h"

namespace orvo {

class COrvoDiagnosticControl;

// Where the keyboard focus goes when the dialog itself receives it: back to the child that last
// lost it, or to the first child that takes the focus when that one is gone. The dialog notes the
// children that lose the focus through their kill-focus notifications.
void NoteFocusLoss(COrvoDiagnosticControl& control, platform::ui::ControlId child);
void ForgetFocusChild(COrvoDiagnosticControl& control);
void RestoreDialogFocus(COrvoDiagnosticControl& control);

}  // namespace orvo
