#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/com/member_description.h"

namespace platform {

// Member and parameter names match without regard to case, as late binding does.
bool SameMemberName(std::u16string_view a, std::u16string_view b);

// GetIDsOfNames over an interface's members. Arguments are passed by position only, so only the
// first name can be known: every other name gets DISPID_UNKNOWN and the call answers
// DISP_E_UNKNOWNNAME, as it does for an unknown member.
HRESULT FindDispatchIds(std::span<const MemberDescription> members, const std::u16string* names, std::uint32_t count,
                        DISPID* ids);

// The member a late-bound call with these flags reaches, or null: a method answers
// DISPATCH_METHOD, a property's get DISPATCH_PROPERTYGET and its put DISPATCH_PROPERTYPUT, which
// wins when a caller sets more than one.
const MemberDescription* FindInvokedMember(std::span<const MemberDescription> members, DISPID id, std::uint16_t flags);

}  // namespace platform
