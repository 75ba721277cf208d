/*
 * Reads the shared folder setting from the registry, giving an empty string as soon as a step
 * fails.
 */
#include "localization/shared_path.h"

#include <algorithm>
#include <array>

#include "platform/registry/reg_key.h"

namespace orvo {

using platform::registry::Access;
using platform::registry::CRegKey;
using platform::registry::Root;
using platform::registry::ValueQuery;

std::u16string ReadSharedPath() {
  const auto key = CRegKey::Open(Root::LocalMachine, kGlobalSettingsKey, Access::Read);
  if (!key || !key->QueryValueSize(kSharedPathValue)) return {};
  std::array<char16_t, kSharedPathBufferBytes / sizeof(char16_t)> buffer{};
  std::size_t bytes = 0;
  if (key->QueryStringInto(kSharedPathValue, buffer, bytes) != ValueQuery::Found) return {};
  // The array starts zeroed and the text is cut at the first zero, so the unused rest of the
  // buffer is not returned.
  return std::u16string(buffer.begin(), std::find(buffer.begin(), buffer.end(), u'\0'));
}

}  // namespace orvo
