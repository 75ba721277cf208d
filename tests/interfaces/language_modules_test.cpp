/*
 * Checks the steps that lead to a language module: a language name gives a one-letter code, and
 * the code goes into the file name under the shared folder. The folder value itself is checked for
 * length and cut at a zero.
 */
#include "interfaces/language_modules.h"

#include <gtest/gtest.h>

namespace orvo {
namespace {

TEST(LanguageCode, NamesAreComparedExactly) {
  // Case and outer blanks count, and whatever matches none of the names falls back to "b", the
  // code of English.
  const std::pair<std::u16string, std::u16string> kCases[] = {
      {u"GERMAN", u"a"},  {u"ENGLISH", u"b"}, {u"FRENCH", u"c"},   {u"SPANISH", u"d"}, {u"ITALIAN", u"e"},
      {u"JAPANESE", u"j"}, {u"CHINESE", u"z"}, {u"german", u"b"},  {u"German", u"b"},  {u"KOREAN", u"b"},
      {u"", u"b"},         {u" GERMAN", u"b"}, {u"GERMAN ", u"b"},
  };
  for (const auto& [name, code] : kCases) EXPECT_EQ(LanguageCode(name), code);
  // The length 7 keeps the zero after the six letters. Without it the text would equal FRENCH and
  // give "c".
  EXPECT_EQ(LanguageCode(std::u16string(u"FRENCH\0", 7)), u"b");
}

TEST(LanguageModulePath, FolderOcxBaseNameCodeAndExtensionAsGiven) {
  EXPECT_EQ(LanguageModulePath(u"/opt/harvell/shared", kLanguageModuleBaseName, u"c"),
            u"/opt/harvell/shared/OCX/VELMIRAc.dll");
  // Nothing is normalised: a trailing slash doubles, dots and spaces stay.
  EXPECT_EQ(LanguageModulePath(u"/srv/tools/", u"VELMIRA", u"b"), u"/srv/tools//OCX/VELMIRAb.dll");
  EXPECT_EQ(LanguageModulePath(u"./a b/../c", u"VELMIRA", u"z"), u"./a b/../c/OCX/VELMIRAz.dll");
  EXPECT_EQ(LanguageModulePath(u"", u"VELMIRA", u"b"), u"/OCX/VELMIRAb.dll");
}

TEST(SharedFolderOf, RefusesAValueTooLongForTheBufferWholeAndEndsAtAZero) {
  // 511 characters are the most that pass. One more gives an empty folder, not a shortened path
  // that could name another place.
  const std::u16string longest = u"/" + std::u16string(510, u'x');
  const std::pair<std::u16string, std::u16string> kCases[] = {
      {u"/opt/harvell/shared", u"/opt/harvell/shared"},
      {longest, longest},
      {longest + u"y", u""},
      {std::u16string(4000, u'z'), u""},
      {std::u16string(u"/opt/a\0/opt/b", 13), u"/opt/a"},
      {u"", u""},
  };
  for (const auto& [value, folder] : kCases) EXPECT_EQ(SharedFolderOf(value), folder) << value.size();
}

}  // namespace
}  // namespace orvo
