#pragma once
#include <cstdint>
#include <string_view>

namespace platform {

// Reads a number in the controller's hexadecimal notation, with or without the "16# " prefix and
// with colons between digit groups. Unknown characters count 0 and only the last eight digits
// contribute, so any text gives a value.
std::uint32_t HexTextToNumber(std::u16string_view text);

}  // namespace platform
