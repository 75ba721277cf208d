/*
 * Resolves late-bound names against a table of members, for host objects that answer GetIDsOfNames
 * from fixed data.
 */
#include "host/dispatch_members.h"

#include <algorithm>

namespace orvo::host {
namespace {

// Folds ASCII letters only, independent of locale; other characters must match exactly.
char16_t Lower(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + (u'a' - u'A')) : c; }

bool SameName(std::u16string_view a, std::u16string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char16_t x, char16_t y) { return Lower(x) == Lower(y); });
}

}  // namespace

HRESULT FindDispatchIds(std::span<const DispatchMember> members, const std::u16string* names, std::uint32_t count,
                        DISPID* ids) {
  if (!ids || (count > 0 && !names)) return E_POINTER;
  HRESULT result = S_OK;
  // The loop continues after a miss so that every slot of ids is written. A known member followed
  // by one parameter name gives its ID, then DISPID_UNKNOWN, and the call fails.
  for (std::uint32_t i = 0; i < count; ++i) {
    const auto member = std::find_if(members.begin(), members.end(),
                                     [&](const DispatchMember& m) { return SameName(m.name, names[i]); });
    // Only the first name is a member; the others would name its parameters, which have no IDs here.
    if (i == 0 && member != members.end()) {
      ids[i] = member->id;
    } else {
      ids[i] = DISPID_UNKNOWN;
      result = DISP_E_UNKNOWNNAME;
    }
  }
  return result;
}

}  // namespace orvo::host
