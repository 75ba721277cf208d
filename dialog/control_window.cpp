#include "core/control_object.h"
#include "dialog/dialog_children.h"
#include "dialog/dialog_focus.h"
#include "dialog/dialog_resources.h"
#include "platform/resources/bitmap.h"
#include "platform/ui/backend.h"

namespace orvo {
namespace {

using platform::ui::CheckState;

platform::ui::Image LoadCloseButtonImage(platform::ui::ColorRef buttonFace) {
  platform::resources::Bitmap bitmap =
      platform::resources::LoadBitmapReplacingColour(CloseButtonBitmap(), kCloseButtonBackground, buttonFace);
  return platform::ui::Image{bitmap.width, bitmap.height, std::move(bitmap.pixels)};
}

}  // namespace

platform::ui::IDialog* COrvoDiagnosticControl::CreateControlWindow(platform::ui::IWindow* parent) {
  if (dialogWindow && !dialogWindow->IsDestroyed()) return dialogWindow.get();
  // A window that went with its parent is only a husk now; a new activation replaces it.
  dialogWindow.reset();
  platform::ui::IBackend* backend = platform::ui::Backend();
  if (!backend) return nullptr;
  dialogWindow = backend->CreateDialog(DialogTemplate100(), parent);
  if (!dialogWindow) return nullptr;
  dialogWindow->SetMessageHandler(this);
  // The container places and sizes the window later; showing it must not take the activation.
  dialogWindow->Show(true);
  InitializeDialog();
  return dialogWindow.get();
}

void COrvoDiagnosticControl::DestroyControlWindow() {
  if (!dialogWindow) return;
  // The window's last message releases the children; the object goes once the window is gone.
  if (!dialogWindow->IsDestroyed()) dialogWindow->Destroy();
  dialogWindow.reset();
}

void COrvoDiagnosticControl::InitializeDialog() {
  if (!dialogWindow) return;
  for (const DialogChild& child : DialogChildren(*this)) child.wrapper->Bind(*dialogWindow, child.id);

  const platform::ui::IBackend* backend = platform::ui::Backend();
  const platform::ui::ColorRef buttonFace =
      backend ? backend->SysColor(platform::ui::COLOR_BTNFACE) : kCloseButtonBackground;
  closeButtonBitmap = LoadCloseButtonImage(buttonFace);
  closeButton.SetImage(closeButtonBitmap);

  eventList.SetExtendedStyle(~std::uint32_t{0}, platform::ui::LVS_EX_FULLROWSELECT);
  ApplyDialogLanguage();

  // A window made anew starts in Text format, whatever an earlier window showed.
  hexFormat = false;
  textRadio.SetCheck(CheckState::Checked);
  hexRadio.SetCheck(CheckState::Unchecked);

  eventHelpButton.Enable(false);
  updateButton.Enable(false);
  helpButton.Enable(false);
  saveButton.Enable(false);
  closeButton.Enable(false);
  eventList.SetFocus();
}

void COrvoDiagnosticControl::ReleaseDialogControls() {
  for (const DialogChild& child : DialogChildren(*this)) child.wrapper->Unbind();
  ForgetFocusChild(*this);
}

}  // namespace orvo
