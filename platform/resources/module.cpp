#include "platform/resources/module.h"

#include <dlfcn.h>

#include <utility>

#include "platform/text/utf.h"

namespace platform::resources {

CModule::CModule(void* handle)
    : handle_(handle), strings_(static_cast<const StringTable*>(::dlsym(handle, kStringTableSymbol))) {}

std::optional<CModule> CModule::Load(const std::u16string& fullPath, std::string& error) {
  const std::string path = ToUtf8(fullPath);
  if (FromUtf8(path) != fullPath || path.find('\0') != std::string::npos || path.find('/') == std::string::npos) {
    error = "not a full path: " + path;
    return std::nullopt;
  }
  void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* reason = ::dlerror();
    error = reason ? reason : "cannot load " + path;
    return std::nullopt;
  }
  error.clear();
  return CModule(handle);
}

CModule::CModule(CModule&& other) noexcept
    : handle_(std::exchange(other.handle_, nullptr)), strings_(std::exchange(other.strings_, nullptr)) {}

CModule& CModule::operator=(CModule&& other) noexcept {
  if (this != &other) {
    if (handle_) ::dlclose(handle_);
    handle_ = std::exchange(other.handle_, nullptr);
    strings_ = std::exchange(other.strings_, nullptr);
  }
  return *this;
}

CModule::~CModule() {
  if (handle_) ::dlclose(handle_);
}

void* CModule::Symbol(const char* name) const { return handle_ ? ::dlsym(handle_, name) : nullptr; }

}  // namespace platform::resources
