#include "server/orvo_diagnostic_app.h"

#include "core/control_type_info.h"
#include "interfaces/orvo_diagnostic_control.h"
#include "platform/ui/backend.h"
#include "server/object_map.h"
#include "server/orvo_diagnostic_module.h"
#include "server/orvo_type_library.h"

namespace orvo {
namespace {

constinit COrvoDiagnosticApp theApp;

// A process without a window system has no common controls to initialise.
bool InitCommonControls() {
  platform::ui::IBackend* backend = platform::ui::Backend();
  // A null backend ends the condition early, so the message box below always has a backend to show
  // it.
  if (!backend || backend->InitCommonControls(platform::ui::ICC_WIN95_CLASSES | platform::ui::ICC_USEREX_CLASSES))
    return true;
  backend->MessageBox(nullptr, kCommonControlsFailedText, u"", platform::ui::MB_OK);
  return false;
}

}  // namespace

COrvoDiagnosticApp& TheApp() { return theApp; }

bool COrvoDiagnosticApp::InitInstance() {
  InitCommonControls();
  ComponentModule().Init(OrvoObjectMap(), ThisModulePath(), LIBID_ORVODIAGNOSTICOCXLib);
  SetTypeInfoProvider(&ProvideTypeInfo);
  return true;
}

int COrvoDiagnosticApp::ExitInstance() {
  SetTypeInfoProvider(nullptr);
  ComponentModule().Term();
  return 0;
}

}  // namespace orvo
