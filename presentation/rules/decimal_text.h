#pragma once
#include <string>

namespace orvo {

// A number in decimal as the list and the attribute names write it: no leading zeros, a minus
// sign for negative values.
inline std::u16string DecimalText(long long value) {
  const std::string digits = std::to_string(value);
  return std::u16string(digits.begin(), digits.end());
}

}  // namespace orvo
