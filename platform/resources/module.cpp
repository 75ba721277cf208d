/*
 * Owns one dynamic loader handle, opened by Load and closed on destruction or when another module
 * is moved in.
 */
#include "platform/resources/module.h"

#include <dlfcn.h>

#include <utility>

#include "platform/resources/module_file.h"

namespace platform::resources {

CExpected<CModule> CModule::Load(const std::u16string& fullPath) {
  const auto path = LoadableModulePath(fullPath);
  if (!path) return Failure{path.Error()};
  // RTLD_NOW makes unresolved functions fail here instead of at their first call.
  void* handle = ::dlopen(path->c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    // Read once and kept, because dlerror clears the message it returns.
    const char* reason = ::dlerror();
    return Failure{reason ? reason : "cannot load " + *path};
  }
  return CModule(handle);
}

// The source is left null, so the handle is closed only once.
CModule::CModule(CModule&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}

CModule& CModule::operator=(CModule&& other) noexcept {
  if (this != &other) {
    if (handle) ::dlclose(handle);
    handle = std::exchange(other.handle, nullptr);
  }
  return *this;
}

CModule::~CModule() {
  if (handle) ::dlclose(handle);
}

void* CModule::Symbol(const char* name) const { return handle ? ::dlsym(handle, name) : nullptr; }

}  // namespace platform::resources
