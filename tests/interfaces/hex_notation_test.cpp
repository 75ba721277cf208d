/*
 * Checks how hexadecimal text becomes a 32-bit number: the "16# " prefix, even repeated, colons
 * and outer blanks are dropped, and empty text gives 0.
 */
#include "interfaces/hex_notation.h"

#include <gtest/gtest.h>

#include <string>

namespace orvo {
namespace {

TEST(HexTextToNumber, ReadsTheControllersNotation) {
  const std::pair<std::u16string, std::uint32_t> cases[] = {
      {u"16# 4C", 76},
      {u"4c", 76},
      {u"4:C", 76},
      {u" 4C ", 76},
      {u"\t4C\r\n", 76},
      {u"16# 16# 4C", 76},
      {u"a:b:c", 0xABC},
      {u"16# 02004302", 0x02004302},
      {u"FFFFFFFF", 0xFFFFFFFF},
      {u"", 0},
      {u"16# ", 0},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(HexTextToNumber(text), expected) << std::string(text.begin(), text.end());
  }
}

TEST(HexTextToNumber, CountsOtherCharactersAsTheirDecimalValueOrZero) {
  // Any other character still takes up a digit's place. "16#4C" becomes the digits 1, 6, 0, 4, C,
  // which is 0x1604C or 90188, and "4G" becomes 0x40.
  const std::pair<std::u16string, std::uint32_t> cases[] = {
      {u"16#4C", 90188},  // without its space the prefix is digits, the number sign 0
      {u"4G", 0x40},
      {u"-5", 5},
      {u"4 C", 0x40C},  // an inner blank is a digit of value 0
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(HexTextToNumber(text), expected) << std::string(text.begin(), text.end());
  }
}

TEST(HexTextToNumber, KeepsOnlyTheLastEightDigits) {
  // Each further digit pushes the highest one out of the 32 bits, so the leading 1 is lost without
  // an error.
  EXPECT_EQ(HexTextToNumber(u"123456789"), 0x23456789u);
  EXPECT_EQ(HexTextToNumber(u"FFFFFFFFF"), 0xFFFFFFFFu);
}

}  // namespace
}  // namespace orvo
