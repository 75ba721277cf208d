#include "platform/text/wide_integer.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace platform {
namespace {

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

TEST(WideIntegerTest, ReadsLikeTheCLibrary) {
  const struct {
    std::u16string_view text;
    std::int32_t value;
  } cases[] = {
      {u"0", 0},
      {u"42", 42},
      {u"-42", -42},
      {u"+42", 42},
      {u"-0", 0},
      {u"000123", 123},
      // leading white space of every kind the C library skips
      {u" \t\n\v\f\r7", 7},
      {u"   -7", -7},
      // digits stop at the first non-digit
      {u"12a", 12},
      {u"12 34", 12},
      {u"1.5", 1},
      {u"-3x", -3},
      // no digits
      {u"", 0},
      {u"   ", 0},
      {u"-", 0},
      {u"+", 0},
      {u"abc", 0},
      {u"a12", 0},
      {u"- 5", 0},
      {u"+-5", 0},
      {u"--5", 0},
      {u"\u00A05", 0},  // no-break space is not white space here
      {u"\uFF15", 0},   // neither is a fullwidth digit a digit
      {std::u16string_view(u"\0" u"5", 2), 0},
  };
  for (const auto& c : cases) EXPECT_EQ(WToI(c.text), c.value) << std::string(c.text.begin(), c.text.end());
}

TEST(WideIntegerTest, ValuesBeyondThe32BitRangeClampToItsLimits) {
  const struct {
    std::u16string_view text;
    std::int32_t value;
  } cases[] = {
      {u"2147483647", kMax},
      {u"2147483648", kMax},
      {u"4294967296", kMax},
      {u"9223372036854775808", kMax},
      {u"123456789012345678901234567890", kMax},
      {u"-2147483647", kMin + 1},
      {u"-2147483648", kMin},
      {u"-2147483649", kMin},
      {u"-123456789012345678901234567890", kMin},
      {u"00000000000000000000002147483647", kMax},
      {u"99999999999999999999x5", kMax},
  };
  for (const auto& c : cases) EXPECT_EQ(WToI(c.text), c.value) << std::string(c.text.begin(), c.text.end());
}

}  // namespace
}  // namespace platform
