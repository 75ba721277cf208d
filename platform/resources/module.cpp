#include "platform/resources/module.h"

#include <dlfcn.h>

#include <utility>

#include "platform/resources/module_file.h"

namespace platform::resources {

CExpected<CModule> CModule::Load(const std::u16string& fullPath) {
  const auto path = LoadableModulePath(fullPath);
  if (!path) return Failure{path.Error()};
  void* handle = ::dlopen(path->c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* reason = ::dlerror();
    return Failure{reason ? reason : "cannot load " + *path};
  }
  return CModule(handle);
}

CModule::CModule(CModule&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}

CModule& CModule::operator=(CModule&& other) noexcept {
  if (this != &other) {
    if (handle_) ::dlclose(handle_);
    handle_ = std::exchange(other.handle_, nullptr);
  }
  return *this;
}

CModule::~CModule() {
  if (handle_) ::dlclose(handle_);
}

void* CModule::Symbol(const char* name) const { return handle_ ? ::dlsym(handle_, name) : nullptr; }

}  // namespace platform::resources
