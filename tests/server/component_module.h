/*
 * Loads the built component module for the server tests and looks up its exported entry points.
 * The module path comes from an environment variable, and a separate check tells whether a module
 * is currently in the process.
 */
#pragma once
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/activation/activation.h"
#include "platform/resources/module.h"
#include "platform/text/utf.h"

namespace orvo::test {

// Without the variable the folder is empty, and the module path shrinks to the bare file name.
inline std::filesystem::path BinFolder() {
  const char* bin = std::getenv("ORVO_BIN_DIR");
  return bin ? std::filesystem::path(bin) : std::filesystem::path();
}

// The component module as the build made it.
inline std::filesystem::path ComponentModulePath() { return BinFolder() / "OrvoDiagnosticOCX.so"; }

inline bool IsLoaded(const std::filesystem::path& module) {
  // RTLD_NOLOAD finds a module that is already present without loading it. A hit still adds a
  // reference, which dlclose gives back.
  void* handle = ::dlopen(module.c_str(), RTLD_NOW | RTLD_NOLOAD);
  if (!handle) return false;
  ::dlclose(handle);
  return true;
}

// The component module loaded by the system's loader, with its four entry points.
class CComponentModule {
 public:
  // A failed load is recorded as a test failure and leaves the four pointers null, so users must
  // check Loaded() before calling through them.
  CComponentModule() {
    auto loaded = platform::resources::CModule::Load(platform::FromUtf8(ComponentModulePath().string()));
    if (!loaded) {
      ADD_FAILURE() << "cannot load " << ComponentModulePath() << ": " << loaded.Error();
      return;
    }
    module = std::move(*loaded);
    getClassObject = reinterpret_cast<LPFNGETCLASSOBJECT>(module->Symbol(kDllGetClassObjectName));
    canUnloadNow = reinterpret_cast<LPFNCANUNLOADNOW>(module->Symbol(kDllCanUnloadNowName));
    registerServer = reinterpret_cast<LPFNREGISTERSERVER>(module->Symbol(kDllRegisterServerName));
    unregisterServer = reinterpret_cast<LPFNREGISTERSERVER>(module->Symbol(kDllUnregisterServerName));
    EXPECT_TRUE(getClassObject && canUnloadNow && registerServer && unregisterServer);
  }

  bool Loaded() const { return module.has_value(); }

  LPFNGETCLASSOBJECT getClassObject = nullptr;
  LPFNCANUNLOADNOW canUnloadNow = nullptr;
  LPFNREGISTERSERVER registerServer = nullptr;
  LPFNREGISTERSERVER unregisterServer = nullptr;

 private:
  // The function pointers above lead into this module and are usable only while it stays loaded.
  std::optional<platform::resources::CModule> module;
};

}  // namespace orvo::test
