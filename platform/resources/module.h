#pragma once
#include <optional>
#include <string>

#include "platform/resources/string_table.h"

namespace platform::resources {

// A module loaded by the system's dynamic loader, unloaded when the object goes. Loading the
// same file twice gives two references; each object gives up its own.
class CModule {
 public:
  // Loads the module at `fullPath` exactly as given (converted to UTF-8, nothing normalised).
  // A path without a folder is refused, so the loader never searches its library path for a
  // file of that name. On failure `error` receives the loader's reason.
  static std::optional<CModule> Load(const std::u16string& fullPath, std::string& error);

  CModule(CModule&& other) noexcept;
  CModule& operator=(CModule&& other) noexcept;
  CModule(const CModule&) = delete;
  CModule& operator=(const CModule&) = delete;
  ~CModule();

  void* Symbol(const char* name) const;
  // The module's exported string table, or null when it has none.
  const StringTable* Strings() const { return strings_; }

 private:
  explicit CModule(void* handle);

  void* handle_ = nullptr;
  const StringTable* strings_ = nullptr;
};

}  // namespace platform::resources
