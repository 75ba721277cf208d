/*
 * Turns notation text into a number in two stages: prefixes are cut out wherever they stand and
 * outer white space is trimmed, then the digits are summed from the right by place value.
 */
#include "interfaces/hex_notation.h"

#include <string>

#include "platform/text/case.h"
#include "platform/text/wide_integer.h"

namespace orvo {
namespace {

bool IsWhiteSpace(char16_t c) {
  return c == u' ' || (c >= u'\t' && c <= u'\r');
}

std::u16string WithoutPrefixes(std::u16string_view text) {
  std::u16string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    if (text.substr(i, kHexNotationPrefix.size()) == kHexNotationPrefix) {
      i += kHexNotationPrefix.size();
    } else {
      out += text[i++];
    }
  }
  return out;
}

std::uint32_t DigitValue(char16_t c) {
  if (c >= u'A' && c <= u'F') return static_cast<std::uint32_t>(c - u'A' + 10);
  return static_cast<std::uint32_t>(platform::WToI(std::u16string_view(&c, 1)));
}

}  // namespace

std::uint32_t HexTextToNumber(std::u16string_view text) {
  // Upper-casing comes first because DigitValue takes only A to F as letter digits.
  const std::u16string cleaned = WithoutPrefixes(platform::UpperCase(text));
  std::u16string_view digits = cleaned;
  while (!digits.empty() && IsWhiteSpace(digits.front())) digits.remove_prefix(1);
  while (!digits.empty() && IsWhiteSpace(digits.back())) digits.remove_suffix(1);

  std::uint32_t result = 0;
  std::uint32_t placeValue = 1;
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    // A colon is skipped before the place value grows, so "43:02" gives 0x4302, or 17154.
    if (*it == u':') continue;
    result += DigitValue(*it) * placeValue;
    // Wraps to 0 after eight digits, so those further left add nothing.
    placeValue *= 16;
  }
  return result;
}

}  // namespace orvo
