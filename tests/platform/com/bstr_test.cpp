/*
 * Checks that BStr keeps null apart from empty text while both read as an empty string, and that
 * it owns a copy of its characters.
 */
#include "platform/com/bstr.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(BStrTest, NullAndEmptyAreDifferentValuesThatBothReadEmpty) {
  const BStr null;
  const BStr fromNullPointer(static_cast<const char16_t*>(nullptr));
  const BStr empty(u"");
  EXPECT_TRUE(null.IsNull());
  EXPECT_TRUE(fromNullPointer.IsNull());
  EXPECT_TRUE(BStr::Null().IsNull());
  EXPECT_FALSE(empty.IsNull());
  EXPECT_FALSE(BStr(std::u16string()).IsNull());
  // A default view has a null data pointer, yet it means empty text; only a null character pointer
  // gives the null value.
  EXPECT_FALSE(BStr(std::u16string_view()).IsNull());

  EXPECT_NE(null, empty);
  EXPECT_EQ(null, fromNullPointer);
  for (const BStr* text : {&null, &empty}) {
    EXPECT_EQ(text->View(), u"");
    EXPECT_EQ(text->Str(), u"");
    EXPECT_EQ(text->Length(), 0u);
  }
}

TEST(BStrTest, HoldsItsOwnCopyOfTheText) {
  std::u16string source = u"Diagnostic";
  const BStr text(source);
  // Changing the source afterwards must not reach the copy.
  source[0] = u'X';
  EXPECT_EQ(text.View(), u"Diagnostic");
  EXPECT_EQ(text.Length(), 10u);
  EXPECT_EQ(text, BStr(u"Diagnostic"));
  EXPECT_NE(text, BStr(u"diagnostic"));

  // Embedded zeros are part of the text when the length is given.
  const BStr withZero(std::u16string_view(u"a\0b", 3));
  EXPECT_EQ(withZero.Length(), 3u);

  BStr temporary(u"moved out");
  // Str on an expiring object must still give the whole text, and for the null value an empty one.
  EXPECT_EQ(std::move(temporary).Str(), u"moved out");
  EXPECT_EQ(std::move(BStr::Null()).Str(), u"");
}

}  // namespace
}  // namespace platform
