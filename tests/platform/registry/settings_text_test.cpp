#include "platform/registry/settings_text.h"

#include <gtest/gtest.h>

#include <string>

namespace platform::registry {
namespace {

// Texts that a naive writer would lose or garble: every escape, the control characters, a
// zero, an emoji (a surrogate pair), surrogates without a partner and plain non-Latin text.
const std::u16string kOddTexts[] = {
    u"",
    u"plain",
    u"quote \" and backslash \\ and C:\\Program Files\\",
    u"tab\tnew line\nreturn\r",
    std::u16string(u"zero\0inside", 11),
    u"\x01\x1F\x7F",
    u"emoji \xD83D\xDE00 end",
    u"lone high \xD800 and lone low \xDC00",
    u"\xDBFF",
    u"日本語 / Größe / ёлка",
    u"=sz:\"not a value\"",
    u"[not a key]",
    u"; not a comment",
    u"  spaces kept at both ends  ",
};

SettingsKey OddRoot() {
  SettingsKey root;
  root.SetValue(u"", u"root default");
  SettingsKey& key = root.FindOrAddSubKey(u"Odd Key [with] = \"quotes\"");
  for (std::size_t i = 0; i < std::size(kOddTexts); ++i) {
    key.SetValue(u"value " + std::u16string(1, static_cast<char16_t>(u'A' + i)), kOddTexts[i]);
  }
  key.SetValue(u"", kOddTexts[6]);
  key.SetValue(kOddTexts[2], u"a value named with escapes");
  key.FindOrAddSubKey(u"Empty Child");
  key.FindOrAddSubKey(u"Größe ].x").SetValue(u"\xD83D\xDE00", u"keyed by an emoji");
  return root;
}

TEST(SettingsText, OddCharactersSurviveTheRoundTrip) {
  const SettingsKey root = OddRoot();
  const std::string text = FormatSettingsText(root, "header");
  const auto parsed = ParseSettingsText(text);
  ASSERT_TRUE(parsed.has_value()) << text;
  EXPECT_EQ(*parsed, root);
  EXPECT_EQ(FormatSettingsText(*parsed, "header"), text);
}

TEST(SettingsText, IsWrittenForPeopleToRead) {
  SettingsKey root;
  root.FindOrAddSubKey(u"SOFTWARE")
      .FindOrAddSubKey(u"HARVELL")
      .FindOrAddSubKey(u"OBRIX")
      .FindOrAddSubKey(u"Global")
      .SetValue(u"SharedPath", u"/opt/harvell/shared\t");
  root.FindOrAddSubKey(u"Empty");
  EXPECT_EQ(FormatSettingsText(root, "Orvo settings"),
            "; Orvo settings\n"
            "[Empty]\n"
            "[SOFTWARE]\n"
            "[SOFTWARE\\HARVELL]\n"
            "[SOFTWARE\\HARVELL\\OBRIX]\n"
            "[SOFTWARE\\HARVELL\\OBRIX\\Global]\n"
            "\"SharedPath\"=sz:\"/opt/harvell/shared\\t\"\n");
}

TEST(SettingsText, ReadsWhatAPersonMightWrite) {
  const auto parsed = ParseSettingsText(
      "\xEF\xBB\xBF; edited by hand\r\n"
      "\r\n"
      "# another comment\n"
      "  [SOFTWARE\\HARVELL\\OBRIX\\Global]   \r\n"
      "\t\"SharedPath\"=sz:\"/srv/shared\"  \n"
      "@=sz:\"\\u00e9\\x41\"\n"
      "[software\\harvell]\n"
      "\"Other\"=sz:\"x\"");
  ASSERT_TRUE(parsed.has_value());
  const SettingsKey* global = parsed->FindPath({u"SOFTWARE", u"HARVELL", u"OBRIX", u"Global"});
  ASSERT_NE(global, nullptr);
  ASSERT_NE(global->FindValue(u"sharedpath"), nullptr);
  EXPECT_EQ(global->FindValue(u"SharedPath")->data, u"/srv/shared");
  EXPECT_EQ(global->FindValue(u"")->data, u"\u00e9A");
  // Names match without regard to case; the first spelling stays.
  ASSERT_EQ(parsed->subKeys.size(), 1u);
  EXPECT_EQ(parsed->subKeys[0].name, u"SOFTWARE");
  ASSERT_EQ(parsed->subKeys[0].subKeys.size(), 1u);
  EXPECT_EQ(parsed->subKeys[0].subKeys[0].name, u"HARVELL");
  EXPECT_NE(parsed->subKeys[0].subKeys[0].FindValue(u"Other"), nullptr);
}

TEST(SettingsText, RefusesTextInDoubtAsAWhole) {
  const char* const kBroken[] = {
      "\"Value\"=sz:\"before any key\"\n",
      "[Key]\n\"Unterminated\"=sz:\"abc\n",
      "[Key]\n\"Bad escape\"=sz:\"\\q\"\n",
      "[Key]\n\"Short hex\"=sz:\"\\x4\"\n",
      "[Key]\n\"Wrong type\"=dword:00000001\n",
      "[Key]\n\"Trailing\"=sz:\"a\" junk\n",
      "[Key\n",
      "[A\\\\B]\n",
      "[\\A]\n",
      "[Key]\n\"Bad UTF-8\"=sz:\"\xC3\x28\"\n",
      "[Key]\nloose words\n",
  };
  for (const char* text : kBroken) EXPECT_FALSE(ParseSettingsText(text).has_value()) << text;
}

}  // namespace
}  // namespace platform::registry
