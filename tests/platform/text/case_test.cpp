#include "platform/text/case.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(CaseTest, UpperCasesOnlyTheLatinLetters) {
  EXPECT_EQ(UpperCase(u""), u"");
  EXPECT_EQ(UpperCase(u"16# 4e0a"), u"16# 4E0A");
  EXPECT_EQ(UpperCase(u"abcxyz ABC 0189 @[`{"), u"ABCXYZ ABC 0189 @[`{");
  EXPECT_EQ(UpperCase(u"english"), u"ENGLISH");
  // Letters outside a to z stay as they are, and so do surrogates.
  EXPECT_EQ(UpperCase(u"\u00E4\u00DF\u0131\uFF41\U0001D44E"), u"\u00E4\u00DF\u0131\uFF41\U0001D44E");
  EXPECT_EQ(UpperCase(std::u16string_view(u"a\0b", 3)), std::u16string(u"A\0B", 3));
}

}  // namespace
}  // namespace platform
