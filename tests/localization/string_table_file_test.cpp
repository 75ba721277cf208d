/*
 * Feeds text to ParseStringTableFile and checks both halves of its result: the map from string ID
 * to UTF-16 text, and the list of problems with their line numbers. A well-formed input must fill
 * the map and leave the list empty, while a faulty line must add exactly one problem.
 */
#include "localization/string_table_file.h"

#include <gtest/gtest.h>

namespace orvo {
namespace {

TEST(StringTableFile, ReadsTextsWithTheirEscapes) {
  // The input starts with a UTF-8 byte order mark and mixes CRLF with LF line ends; neither may
  // show up in a text.
  const StringTableFile file = ParseStringTableFile(
      "\xEF\xBB\xBF# a comment\r\n"
      "\r\n"
      "   # an indented comment, with a\ttab\n"
      "630 = OB:\\t\\t\\t\r\n"
      "617=Event ID:   \n"
      "  625   =   No.\n"
      "700 = \\sleading and trailing\\s\n"
      "701 = back\\\\slash \\\\s, line\\nbreak\n"
      "702 =\n"
      "703 = 日本語 Größe\n"
      "704 = = sign and # hash\n");
  // The streamed message is evaluated only when the assertion fails, so problems[0] is not touched
  // while the list is empty.
  ASSERT_TRUE(file.problems.empty()) << file.problems[0].line << ": " << file.problems[0].message;
  // Blanks around an unescaped text are dropped, so 700 needs \s to keep its own. In 701 the file
  // holds \\s, which reads as a backslash and the letter s: an escaped backslash must not start
  // another escape.
  const std::map<std::uint32_t, std::u16string> expected{
      {617, u"Event ID:"},
      {625, u"No."},
      {630, u"OB:\t\t\t"},
      {700, u" leading and trailing "},
      {701, u"back\\slash \\s, line\nbreak"},
      {702, u""},
      {703, u"日本語 Größe"},
      {704, u"= sign and # hash"},
  };
  EXPECT_EQ(file.texts, expected);
}

TEST(StringTableFile, ReportsEachProblemWithItsLine) {
  struct Case {
    const char* line;
    const char* problem;
  };
  const Case kCases[] = {
      {"630 = OB:\t", "tab"},
      {"\t630 = OB:", "tab"},
      {"OB: without an ID", "string ID"},
      {"0 = zero", "range"},
      {"70000 = too large", "range"},
      {"630 OB:", "\"=\""},
      {"630 = bad \\q escape", "escape"},
      {"630 = ends in \\", "backslash"},
      {"630 = bad \xC3\x28 UTF-8", "UTF-8"},
  };
  for (const Case& c : kCases) {
    const StringTableFile file = ParseStringTableFile(std::string("# first line\n") + c.line + "\n");
    ASSERT_EQ(file.problems.size(), 1u) << c.line;
    EXPECT_EQ(file.problems[0].line, 2) << c.line;
    // Only a fragment of the message is compared, so its wording may change around that word.
    EXPECT_NE(file.problems[0].message.find(c.problem), std::string::npos) << file.problems[0].message;
  }
  const StringTableFile twice = ParseStringTableFile("617 = a\n618 = b\n617 = c\n");
  ASSERT_EQ(twice.problems.size(), 1u);
  EXPECT_EQ(twice.problems[0].line, 3);
  EXPECT_EQ(twice.texts.at(617), u"a");
}

}  // namespace
}  // namespace orvo
