/*
 * Holds the host's help service and turns help requests and the close request into outgoing calls.
 * AttachHelpHost stores the service in helpService, which the three help operations test before
 * calling it, and ReleaseHelpHost gives it up. A component error while showing help counts as loss
 * of the whole host, so feature and help service are both dropped before it is reported; other
 * exceptions end here.
 */
#include "core/host_calls.h"
#include "core/control_object.h"
#include "interfaces/close_feature_command.h"
#include "interfaces/help_context.h"
#include "interfaces/hex_notation.h"
#include "platform/com/com_error.h"
#include "platform/ui/backend.h"

namespace orvo {

HRESULT COrvoDiagnosticControl::AttachHelpHost(IHelpHost* help, std::int32_t* error) {
  std::int32_t ignored = 0;
  if (!error) error = &ignored;
  try {
    // The previous service goes first, even when `help` is null, so a null attach leaves none
    // held. A failed release does not stop the attach: its code is overwritten below.
    ReleaseHelpHost(error);
    helpService = platform::ComPtr<IHelpHost>(help);
    // A host that hands no service has no help to show: the Help button ends disabled rather
    // than inviting a click that can do nothing.
    helpButton.Enable(static_cast<bool>(helpService));
    *error = 0;
    return S_OK;
  } catch (const platform::ComError&) {
    DisconnectFeature(error);
    ReleaseHelpHost(error);
    *error = 1;
    return S_FALSE;
  } catch (...) {
    *error = 1;
    return S_FALSE;
  }
}

HRESULT COrvoDiagnosticControl::ReleaseHelpHost(std::int32_t* error) {
  std::int32_t ignored = 0;
  if (!error) error = &ignored;
  if (!helpService) {
    *error = 0;
    return S_OK;
  }
  // helpService ends empty on both paths: if an exception arrives here, Detach forgets the pointer
  // without trying another release.
  try {
    helpService.Reset();
    helpButton.Enable(false);
    *error = 0;
    return S_OK;
  } catch (...) {
    (void)helpService.Detach();
    *error = 1;
    return S_FALSE;
  }
}

HRESULT COrvoDiagnosticControl::ShowFeatureHelp(std::int32_t* error) {
  std::int32_t ignored = 0;
  if (!error) error = &ignored;
  try {
    if (helpService) orvo::ShowHelp(*helpService, kGeneralHelpContext);
    *error = 0;
    return S_OK;
  } catch (const platform::ComError&) {
    DisconnectFeature(error);
    ReleaseHelpHost(error);
    ReportCriticalError();
    return S_FALSE;
  } catch (...) {
    *error = 1;
    return S_FALSE;
  }
}

void COrvoDiagnosticControl::ShowGeneralHelp() {
  try {
    if (helpService) orvo::ShowHelp(*helpService, kGeneralHelpContext);
  } catch (const platform::ComError&) {
    DropHost();
    ReportCriticalError();
  } catch (...) {
  }
}

void COrvoDiagnosticControl::ShowEventHelp() {
  try {
    // A negative mark means no row was chosen, so the ID box has no event to look up.
    if (eventList.SelectionMark() < 0) return;
    const std::uint32_t eventId = HexTextToNumber(eventIdBox.Text());
    const std::uint32_t context = EventHelpContext(eventId);
    if (helpService) orvo::ShowHelp(*helpService, static_cast<std::int32_t>(context));
  } catch (const platform::ComError&) {
    DropHost();
    ReportCriticalError();
  } catch (...) {
  }
}

void COrvoDiagnosticControl::RequestClose() {
  platform::ui::IBackend* backend = platform::ui::Backend();
  if (!backend) return;
  platform::ui::IWindow* mainWindow = backend->ActiveTopLevelWindow();
  if (!mainWindow) return;
  backend->PostMessage(mainWindow, platform::ui::CommandMessage(kCloseFeatureCommand, 0));
}

}  // namespace orvo
