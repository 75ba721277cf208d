#pragma once
#include <string>

#include "platform/text/expected.h"

namespace platform::resources {

// A code module loaded by the system's dynamic loader, unloaded when the object goes. Loading
// the same file twice gives two references; each object gives up its own. Loading runs the
// module's code, so only modules that a registration names are loaded this way; texts come from
// modules opened as data files (CDataModule).
class CModule {
 public:
  // Loads the module at `fullPath` exactly as given (converted to UTF-8, nothing normalised).
  // Only a full path is loaded (FullModulePath), so the loader never looks in the current
  // folder or along its library path, and only a regular file (LoadableModulePath), so it never
  // waits on a FIFO. A failure gives the reason, the loader's own where it refused.
  static CExpected<CModule> Load(const std::u16string& fullPath);

  CModule(CModule&& other) noexcept;
  CModule& operator=(CModule&& other) noexcept;
  CModule(const CModule&) = delete;
  CModule& operator=(const CModule&) = delete;
  ~CModule();

  void* Symbol(const char* name) const;

 private:
  explicit CModule(void* handle) : handle(handle) {}

  void* handle = nullptr;
};

}  // namespace platform::resources
