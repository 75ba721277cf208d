#pragma once
#include <span>
#include <string_view>

#include "platform/com/dispatch.h"

namespace orvo::host {

// A member of a host interface as late binding names it.
struct DispatchMember {
  std::u16string_view name;
  DISPID id;
};

// GetIDsOfNames over a table of members: names match without regard to case; an unknown name
// gets DISPID_UNKNOWN and the call answers DISP_E_UNKNOWNNAME.
HRESULT FindDispatchIds(std::span<const DispatchMember> members, const std::u16string* names, std::uint32_t count,
                        DISPID* ids);

}  // namespace orvo::host
