/*
 * Checks the text form of a settings tree in both directions: FormatSettingsText writes it and
 * ParseSettingsText reads it back. The writer has one fixed form with sorted keys, one line per
 * key and escaped values, while the reader also takes what a person may type, in any order. Key
 * and value names match without regard to case. Text with a fault is refused as a whole, with a
 * message that gives the line and the reason.
 */
#include "platform/registry/settings_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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

// Builds a tree that puts the odd texts in each place where the format has to quote or escape:
// value data, value names and key names. The root also has a default value, so a value outside any
// named key is covered as well.
SettingsKey OddRoot() {
  SettingsKey root;
  root.SetValue(u"", u"root default");
  SettingsKey& key = root.FindOrAddSubKey(u"Odd Key [with] = \"quotes\"");
  for (std::size_t i = 0; i < std::size(kOddTexts); ++i) {
    // Index 0 becomes "value A", index 1 "value B" and so on, which gives each text a plain name
    // of its own.
    key.SetValue(u"value " + std::u16string(1, static_cast<char16_t>(u'A' + i)), kOddTexts[i]);
  }
  key.SetValue(u"", kOddTexts[6]);
  // This name holds quotes and backslashes, which would break the line if names were not escaped
  // like data.
  key.SetValue(kOddTexts[2], u"a value named with escapes");
  // A key without values or subkeys must still get a line of its own, or it would be lost.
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
  // Formatting the parsed tree again gives the same text, so loading and saving without a change
  // leaves the content as it was.
  EXPECT_EQ(FormatSettingsText(*parsed, "header"), text);
}

TEST(SettingsText, IsWrittenForPeopleToRead) {
  SettingsKey root;
  root.FindOrAddSubKey(u"SOFTWARE")
      .FindOrAddSubKey(u"HARVELL")
      .FindOrAddSubKey(u"OBRIX")
      .FindOrAddSubKey(u"Global")
      .SetValue(u"SharedPath", u"/opt/harvell/shared\t");
  // Added last but written first, since keys come out sorted by name and not in the order they
  // were added.
  root.FindOrAddSubKey(u"Empty");
  // Keys that hold only subkeys still get a line, so each level of the path is listed, and the tab
  // at the end of the data is written as a visible \t.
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
  // The text starts with a byte order mark, mixes both line endings, has blank lines, both comment
  // signs and stray spaces, and ends without a line break. An @ stands for the default value.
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
  // The single key line with the full path created the levels above it too.
  const SettingsKey* global = parsed->FindPath({u"SOFTWARE", u"HARVELL", u"OBRIX", u"Global"});
  ASSERT_NE(global, nullptr);
  ASSERT_NE(global->FindValue(u"sharedpath"), nullptr);
  EXPECT_EQ(global->FindValue(u"SharedPath")->data, u"/srv/shared");
  EXPECT_EQ(global->FindValue(u"")->data, u"\u00e9A");
  // Names match without regard to case; the first spelling stays.
  ASSERT_EQ(parsed->subKeys.size(), 1u);
  // The later line [software\harvell] reached the existing keys, so there is no second branch and
  // the names keep their capitals.
  EXPECT_EQ(parsed->subKeys[0].name, u"SOFTWARE");
  ASSERT_EQ(parsed->subKeys[0].subKeys.size(), 1u);
  EXPECT_EQ(parsed->subKeys[0].subKeys[0].name, u"HARVELL");
  EXPECT_NE(parsed->subKeys[0].subKeys[0].FindValue(u"Other"), nullptr);
}

TEST(SettingsText, RefusesTextInDoubtAsAWholeNamingTheLineAndTheFault) {
  const struct {
    const char* text;
    const char* reason;
  } cases[] = {
      {"\"Value\"=sz:\"before any key\"\n", "line 1: a value before the first [key] line"},
      {"; c\n[Key]\n\"Unterminated\"=sz:\"abc\n", "line 3: the value data: a quoted text without its closing quote"},
      {"[Key]\n\"Bad escape\"=sz:\"\\q\"\n", "line 2: the value data: an unknown escape \\q"},
      {"[Key]\n\"Short hex\"=sz:\"\\x4\"\n", "line 2: the value data: \\x without its 2 hex digits"},
      {"[Key]\n\"Not hex\"=sz:\"\\uD8G0\"\n", "line 2: the value data: \\u without its 4 hex digits"},
      {"[Key]\n\"Wrong type\"=dword:00000001\n", "line 2: =sz: expected after the value name"},
      {"[Key]\n\"Trailing\"=sz:\"a\" junk\n", "line 2: text after the value data"},
      {"[Key]\n\"Number\"=sz:1.0\n", "line 2: the value data: a quoted text expected"},
      {"[Key]\n\"Name\xC3\x28\"=sz:\"x\"\n", "line 2: the value name: a quoted text that is not valid UTF-8"},
      {"[Key]\n\"Bad UTF-8\"=sz:\"\xC3\x28\"\n", "line 2: the value data: a quoted text that is not valid UTF-8"},
      {"[Key\n", "line 1: a key line that does not end in ]"},
      {"\n\n[A\\\\B]\n", "line 3: a key path with an empty name"},
      {"[\\A]\n", "line 1: a key path with an empty name"},
      {"[\xC3\x28]\n", "line 1: a key path that is not valid UTF-8"},
      {"[A\x01]\n", "line 1: a key name with a control character or a lone surrogate"},
      {"[Key]\nloose words\n", "line 2: neither a [key], a value nor a comment"},
  };
  for (const auto& c : cases) {
    const auto parsed = ParseSettingsText(c.text);
    EXPECT_FALSE(parsed.has_value()) << c.text;
    EXPECT_EQ(parsed.Error(), c.reason) << c.text;
  }
}

// A file edited by people, or made by a script, may hold its keys and values in any order and
// more than once: the tree is the same as the store's own order gives, the first spelling of a
// name stays and the last data of a value wins.
TEST(SettingsText, TheOrderOfTheLinesDoesNotMatter) {
  const auto ordered = ParseSettingsText(
      "[A]\n\"One\"=sz:\"1\"\n\"Two\"=sz:\"2b\"\n"
      "[A\\Inner]\n@=sz:\"inner\"\n"
      "[B]\n[C]\n\"Three\"=sz:\"3\"\n");
  // The same content out of order: Inner comes before its parent's own line, A appears again as a,
  // and the value Two is given twice.
  const auto shuffled = ParseSettingsText(
      "[c]\n\"Three\"=sz:\"3\"\n"
      "[A\\Inner]\n@=sz:\"inner\"\n"
      "[a]\n\"TWO\"=sz:\"2a\"\n"
      "[B]\n"
      "[A]\n\"two\"=sz:\"2b\"\n\"One\"=sz:\"1\"\n");
  ASSERT_TRUE(ordered) << ordered.Error();
  ASSERT_TRUE(shuffled) << shuffled.Error();
  ASSERT_EQ(shuffled->subKeys.size(), 3u);
  EXPECT_EQ(shuffled->subKeys[0].name, u"A");
  // The lower-case c was the first spelling met in this text, so it stays, and it still sorts
  // behind B.
  EXPECT_EQ(shuffled->subKeys[2].name, u"c");
  ASSERT_EQ(shuffled->subKeys[0].values.size(), 2u);
  // The first line fixed the name TWO, and the later one, spelled two, replaced the data 2a with
  // 2b.
  EXPECT_EQ(shuffled->subKeys[0].values[1], (SettingsValue{u"TWO", u"2b"}));
  // Only the two spellings that differ by design are adjusted, so the comparison covers everything
  // else in both trees.
  SettingsKey expected = *ordered;
  expected.subKeys[0].values[1].name = u"TWO";
  expected.subKeys[2].name = u"c";
  EXPECT_EQ(*shuffled, expected);

  // A key named again after others, while its siblings are still in order.
  const auto again = ParseSettingsText("[A]\n[B]\n[C\\D]\n[b]\n\"V\"=sz:\"v\"\n[C]\n");
  ASSERT_TRUE(again) << again.Error();
  ASSERT_EQ(again->subKeys.size(), 3u);
  EXPECT_EQ(again->subKeys[1].name, u"B");
  EXPECT_NE(again->subKeys[1].FindValue(u"V"), nullptr);
  // Naming C on its own line afterwards keeps the D below it.
  EXPECT_EQ(again->subKeys[2].subKeys.size(), 1u);
}

TEST(SettingsText, KeysNestAtMost512Deep) {
  // Builds one key line with the given number of names: a depth of 3 gives [K\K\K].
  const auto path = [](std::size_t depth) {
    std::string text = "[K";
    for (std::size_t i = 1; i < depth; ++i) text += "\\K";
    return text + "]\n";
  };
  // Exactly at the limit the text is still accepted, and the lookup below walks down all the
  // levels to prove they exist.
  const auto deepest = ParseSettingsText(path(kMaxKeyDepth));
  ASSERT_TRUE(deepest) << deepest.Error();
  std::vector<std::u16string_view> names(kMaxKeyDepth, u"K");
  EXPECT_NE(deepest->FindPath(names), nullptr);
  // One name more, 513 in all, is refused. The comment line in front shows that the message counts
  // lines of the whole text.
  EXPECT_EQ(ParseSettingsText("; deep\n" + path(kMaxKeyDepth + 1)).Error(), "line 2: a key path deeper than 512 keys");
}

}  // namespace
}  // namespace platform::registry
