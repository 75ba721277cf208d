#pragma once
#include <array>

#include "platform/com/member_description.h"

namespace orvo::members {

// The parameters of a host operation that answers only through its 32-bit error output.
inline constexpr std::array kErrorOnly{platform::ParamDescription{u"error", VT_I4, 1, nullptr, PARAMFLAG_FOUT}};

}  // namespace orvo::members
