/*
 * Reads the machine-wide setting anew on each call, keeping no copy, and turns its text into a
 * folder through SharedFolderOf.
 */
#include "localization/shared_path.h"

#include <optional>

#include "interfaces/language_modules.h"
#include "platform/registry/reg_key.h"

namespace orvo {

using platform::registry::Access;
using platform::registry::CRegKey;
using platform::registry::Root;

std::u16string ReadSharedPath() {
  const auto key = CRegKey::Open(Root::LocalMachine, kGlobalSettingsKey, Access::Read);
  if (!key) return {};
  const std::optional<std::u16string> value = key->QueryString(kSharedPathValue);
  // A missing value ends like a key that did not open, so callers cannot tell the two apart.
  return value ? SharedFolderOf(*value) : std::u16string();
}

}  // namespace orvo
