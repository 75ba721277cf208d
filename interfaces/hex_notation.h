#pragma once
#include <cstdint>
#include <string_view>

namespace orvo {

// The controller's hexadecimal notation: upper-case digits after this prefix ("16# 4302"). The
// control writes event IDs and raw fields so in its views and its event log, and whoever reads
// them back looks for the same prefix.
inline constexpr std::u16string_view kHexNotationPrefix = u"16# ";

// Reads a number in the controller's hexadecimal notation, with or without the prefix and with
// colons between digit groups. Unknown characters count 0 and only the last eight digits
// contribute, so any text gives a value.
std::uint32_t HexTextToNumber(std::u16string_view text);

}  // namespace orvo
