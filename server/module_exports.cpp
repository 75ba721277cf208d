// The component module's entry points, the only names it exports, and its start and end.

#include "core/control_object.h"
#include "platform/ole/type_library.h"
#include "server/orvo_diagnostic_app.h"
#include "server/orvo_diagnostic_module.h"

#define ORVO_MODULE_EXPORT extern "C" __attribute__((visibility("default")))

ORVO_MODULE_EXPORT HRESULT DllGetClassObject(const CLSID& clsid, const IID& iid, void** object);
ORVO_MODULE_EXPORT HRESULT DllCanUnloadNow();
ORVO_MODULE_EXPORT HRESULT DllRegisterServer();
ORVO_MODULE_EXPORT HRESULT DllUnregisterServer();

HRESULT DllGetClassObject(const CLSID& clsid, const IID& iid, void** object) {
  try {
    return orvo::ComponentModule().GetClassObject(clsid, iid, object);
  } catch (...) {
    return E_UNEXPECTED;
  }
}

HRESULT DllCanUnloadNow() {
  const bool unused = orvo::COrvoDiagnosticControl::LiveObjects() == 0 && platform::ole::LiveTypeObjects() == 0 &&
                      orvo::ComponentModule().GetLockCount() == 0;
  return unused ? S_OK : S_FALSE;
}

HRESULT DllRegisterServer() {
  try {
    return orvo::ComponentModule().RegisterServer();
  } catch (...) {
    return E_UNEXPECTED;
  }
}

HRESULT DllUnregisterServer() {
  try {
    return orvo::ComponentModule().UnregisterServer();
  } catch (...) {
    return E_UNEXPECTED;
  }
}

namespace {

// Nothing may leave the loader's calls; a start that fails leaves a module whose class object
// cannot be had.
__attribute__((constructor)) void ModuleStart() {
  try {
    orvo::TheApp().InitInstance();
  } catch (...) {
  }
}

__attribute__((destructor)) void ModuleEnd() {
  try {
    orvo::TheApp().ExitInstance();
  } catch (...) {
  }
}

}  // namespace
