#pragma once
#include <cstddef>
#include <string_view>

namespace orvo::host {

// Reads `width` decimal digits at `at` into `value`: all of them digits, no sign, no blank, and
// all of them inside `text`; false otherwise.
inline bool ReadFixedDigits(std::string_view text, std::size_t at, std::size_t width, int& value) {
  if (at > text.size() || width > text.size() - at) return false;
  value = 0;
  for (std::size_t i = at; i < at + width; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    value = value * 10 + (text[i] - '0');
  }
  return true;
}

}  // namespace orvo::host
