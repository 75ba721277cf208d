/*
 * Checks the conversion between GUIDs and their text in both directions, at compile time through
 * MakeGuid and at run time through GuidFromString and GuidToString. Parsing accepts optional
 * braces and either letter case, while output is always braced and upper case.
 */
#include "platform/com/guid.h"

#include <gtest/gtest.h>

#include "platform/com/unknown.h"

namespace platform {
namespace {

constexpr GUID kSample = MakeGuid("6B29FC40-CA47-1067-B31D-00DD010662DA");

TEST(GuidTest, FieldsComeFromTheTextInOrder) {
  static_assert(kSample.Data1 == 0x6B29FC40u && kSample.Data2 == 0xCA47 && kSample.Data3 == 0x1067);
  // Data4 takes the last two groups byte by byte: B3 and 1D from the fourth, then six bytes up to
  // DA at index 7.
  static_assert(kSample.Data4[0] == 0xB3 && kSample.Data4[1] == 0x1D && kSample.Data4[7] == 0xDA);
  EXPECT_EQ(GuidToString(kSample), u"{6B29FC40-CA47-1067-B31D-00DD010662DA}");
  EXPECT_EQ(GuidToString(IUnknown::Iid), u"{00000000-0000-0000-C000-000000000046}");
  EXPECT_EQ(GuidToString(GUID{}), u"{00000000-0000-0000-0000-000000000000}");
}

TEST(GuidTest, TextRoundTripsWithOrWithoutBracesInEitherCase) {
  for (const std::u16string_view text :
       {u"{6B29FC40-CA47-1067-B31D-00DD010662DA}", u"6B29FC40-CA47-1067-B31D-00DD010662DA",
        u"{6b29fc40-ca47-1067-b31d-00dd010662da}", u"6b29FC40-cA47-1067-B31d-00dD010662Da"}) {
    const auto parsed = GuidFromString(text);
    ASSERT_TRUE(parsed.has_value()) << std::string(text.begin(), text.end());
    EXPECT_EQ(*parsed, kSample);
    EXPECT_EQ(GuidFromString(GuidToString(*parsed)), kSample);
  }
  // Fields such as 0x0001 and the bytes 0 to 3 come back right only if the text keeps their
  // leading zeros.
  const GUID odd{0xFFFFFFFFu, 0x0001, 0xFFFE, {0, 1, 2, 3, 0xFC, 0xFD, 0xFE, 0xFF}};
  EXPECT_EQ(GuidFromString(GuidToString(odd)), odd);
}

TEST(GuidTest, MalformedTextIsRejected) {
  // Both rows with a wrong dash are still 36 characters long, so a length check alone would accept
  // them. U+0141 cut to its low byte becomes 0x41, the letter A, so digits have to be tested at
  // full width.
  for (const std::u16string_view text : {
           u"",
           u"{}",
           u"6B29FC40-CA47-1067-B31D-00DD010662D",       // one digit short
           u"6B29FC40-CA47-1067-B31D-00DD010662DAA",     // one digit long
           u"{6B29FC40-CA47-1067-B31D-00DD010662DA",     // opening brace only
           u"6B29FC40-CA47-1067-B31D-00DD010662DA}",     // closing brace only
           u"(6B29FC40-CA47-1067-B31D-00DD010662DA)",    // other brackets
           u"{{6B29FC40-CA47-1067-B31D-00DD010662D}}",
           u"6B29FC40CA47-1067-B31D-00DD010662DA-",      // dash misplaced
           u"6B29FC40-CA47-1067-B31D000DD010662DA",      // dash missing
           u"6B29FC4G-CA47-1067-B31D-00DD010662DA",      // not a hex digit
           u"6B29FC40-CA47-1067-B31D-00DD 10662DA",
           u"+B29FC40-CA47-1067-B31D-00DD010662DA",
           u"6B29FC40-CA47-1067-B31D-00DD010662D\uFF21",  // fullwidth A
           u"6B29FC40-CA47-1067-B31D-00DD010662D\u0141",  // low byte is 'A'
       }) {
    EXPECT_FALSE(GuidFromString(text).has_value()) << std::string(text.begin(), text.end());
  }
  // 0xC1 is the letter A with the top bit set, so a parser that masks bytes to seven bits would
  // take it for a digit.
  EXPECT_FALSE(ParseGuid(std::string_view("6B29FC40-CA47-1067-B31D-00DD010662D\xC1")).has_value());
}

}  // namespace
}  // namespace platform
