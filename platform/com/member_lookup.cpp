/*
 * Searches a member list in its own order, by name for dispatch IDs and by ID and flags for calls.
 * A property's get and put share both name and ID, so the name search may stop at either, while
 * the call search needs the flags to choose.
 */
#include "platform/com/member_lookup.h"

#include <algorithm>

namespace platform {
namespace {

// A member's kind is the flag a call sets to reach it.
static_assert(INVOKE_FUNC == DISPATCH_METHOD && INVOKE_PROPERTYGET == DISPATCH_PROPERTYGET &&
              INVOKE_PROPERTYPUT == DISPATCH_PROPERTYPUT);

// Folds A to Z only; other letters must match exactly, whatever the locale.
char16_t Lower(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + (u'a' - u'A')) : c; }

}  // namespace

bool SameMemberName(std::u16string_view a, std::u16string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char16_t x, char16_t y) { return Lower(x) == Lower(y); });
}

HRESULT FindDispatchIds(std::span<const MemberDescription> members, const std::u16string* names, std::uint32_t count,
                        DISPID* ids) {
  if (!ids || (count > 0 && !names)) return E_POINTER;
  if (count == 0) return S_OK;
  std::fill(ids, ids + count, DISPID_UNKNOWN);
  const auto member = std::find_if(members.begin(), members.end(),
                                   [&](const MemberDescription& m) { return SameMemberName(m.name, names[0]); });
  if (member == members.end()) return DISP_E_UNKNOWNNAME;
  ids[0] = member->id;
  // Only the first name is looked up. With two names, ids[0] is filled, ids[1] stays
  // DISPID_UNKNOWN and the call reports failure.
  return count == 1 ? S_OK : DISP_E_UNKNOWNNAME;
}

const MemberDescription* FindInvokedMember(std::span<const MemberDescription> members, DISPID id, std::uint16_t flags) {
  const MemberDescription* found = nullptr;
  for (const MemberDescription& member : members) {
    if (member.id != id || (static_cast<std::uint16_t>(member.kind) & flags) == 0) continue;
    // A put wins wherever it stands: flags 6 (get and put) reach the put even when the get is
    // listed first. Otherwise the first match is kept.
    if (member.kind == INVOKE_PROPERTYPUT) return &member;
    if (!found) found = &member;
  }
  return found;
}

}  // namespace platform
