/*
 * Reads a decimal integer by gathering its magnitude in 64 bits and clamping it after each digit,
 * so a text of any length cannot overflow it.
 */
#include "platform/text/wide_integer.h"

#include <limits>

namespace platform {
namespace {

bool IsWideSpace(char16_t c) {
  return c == u' ' || (c >= u'\t' && c <= u'\r');
}

}  // namespace

std::int32_t WToI(std::u16string_view text) {
  std::size_t i = 0;
  while (i < text.size() && IsWideSpace(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
    negative = text[i] == u'-';
    ++i;
  }
  constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
  // This is the magnitude of the smallest value, 2147483648, and so positive and one above kMax.
  // It lets "-2147483648" convert exactly.
  constexpr std::int64_t kMin = -static_cast<std::int64_t>(std::numeric_limits<std::int32_t>::min());
  const std::int64_t limit = negative ? kMin : kMax;
  std::int64_t value = 0;
  for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
    value = value * 10 + (text[i] - u'0');
    if (value > limit) value = limit;  // keeps clamping once saturated, without overflow
  }
  return static_cast<std::int32_t>(negative ? -value : value);
}

}  // namespace platform
