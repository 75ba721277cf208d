#pragma once
#include <cstdint>
#include <string_view>

namespace platform {

// The C library's wide-text-to-integer conversion: leading white space is skipped, one sign is
// read, then decimal digits up to the first non-digit. Text without digits gives 0 and no error
// is ever reported. Values beyond the 32-bit range are clamped to its limits.
std::int32_t WToI(std::u16string_view text);

}  // namespace platform
