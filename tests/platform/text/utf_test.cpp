#include "platform/text/utf.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

const std::u16string kReplacement = u"\uFFFD";
const std::string kReplacementUtf8 = "\xEF\xBF\xBD";

TEST(UtfTest, WellFormedTextRoundTrips) {
  const struct {
    std::u16string_view utf16;
    std::string_view utf8;
  } cases[] = {
      {u"", ""},
      {u"Diagnostic", "Diagnostic"},
      {std::u16string_view(u"a\0b", 3), std::string_view("a\0b", 3)},
      {u"\u007F\u0080", "\x7F\xC2\x80"},
      {u"Stra\u00DFe", "Stra\xC3\x9F" "e"},
      {u"\u07FF\u0800", "\xDF\xBF\xE0\xA0\x80"},
      {u"\u65E5\u672C\u8A9E", "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E"},
      {u"\uD7FF\uE000\uFFFF", "\xED\x9F\xBF\xEE\x80\x80\xEF\xBF\xBF"},
      // surrogate pairs: the first and last code points beyond the basic plane, and one between
      {u"\U00010000", "\xF0\x90\x80\x80"},
      {u"x\U0001F600y", "x\xF0\x9F\x98\x80y"},
      {u"\U0010FFFF", "\xF4\x8F\xBF\xBF"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ToUtf8(c.utf16), c.utf8);
    EXPECT_EQ(FromUtf8(c.utf8), c.utf16);
  }
}

TEST(UtfTest, UnpairedSurrogatesBecomeReplacementCharacters) {
  const struct {
    std::u16string_view utf16;
    std::string utf8;
  } cases[] = {
      {u"\xD800", kReplacementUtf8},
      {u"a\xD83D", "a" + kReplacementUtf8},
      {u"\xDE00", kReplacementUtf8},
      {u"\xDE00\xD83D", kReplacementUtf8 + kReplacementUtf8},
      {u"\xD83Dz", kReplacementUtf8 + "z"},
      // a high surrogate followed by a pair: only the first is unpaired
      {u"\xD83D\xD83D\xDE00", kReplacementUtf8 + "\xF0\x9F\x98\x80"},
  };
  for (const auto& c : cases) EXPECT_EQ(ToUtf8(c.utf16), c.utf8);
}

TEST(UtfTest, EveryByteOfAnIllFormedSequenceBecomesOneReplacementCharacter) {
  const auto replaced = [](int count) {
    std::u16string out;
    for (int i = 0; i < count; ++i) out += kReplacement;
    return out;
  };
  const struct {
    std::string_view utf8;
    std::u16string utf16;
  } cases[] = {
      {"\x80", replaced(1)},                       // continuation without a lead
      {"\xFF", replaced(1)},                       // never a lead
      {"\xF8\x88\x80\x80\x80", replaced(5)},       // five-byte form
      {"\xC3", replaced(1)},                       // cut short at the end
      {"\xE6\x97", replaced(2)},
      {"\xE6\x97" "A", replaced(2) + u"A"},        // cut short before a valid character
      {"\xC3(", kReplacement + u"("},
      {"\xC0\xAF", replaced(2)},                   // overlong '/'
      {"\xE0\x80\xAF", replaced(3)},
      {"\xF0\x80\x80\xAF", replaced(4)},
      {"\xED\xA0\x80", replaced(3)},               // an encoded surrogate
      {"\xF4\x90\x80\x80", replaced(4)},           // beyond U+10FFFF
      {"ok\xC3\xA4\x80ok", u"ok\u00E4" + kReplacement + u"ok"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FromUtf8(c.utf8), c.utf16) << testing::PrintToString(std::string(c.utf8));
  }
}

// Long runs of ASCII are converted in blocks: what follows a run, well-formed or not, is the same
// whichever place in a block it falls on.
TEST(UtfTest, TextAfterARunOfAsciiConvertsAtEveryPlace) {
  for (std::size_t run = 0; run <= 17; ++run) {
    const std::string ascii(run, 'x');
    const std::u16string wide(run, u'x');
    const std::string utf8 = ascii + "Stra\xC3\x9F" "e, Pumpe 1\x80" + ascii + "\xE6\x97\xA5\xF0\x9F\x98\x80" + ascii + "\xE6\x97";
    const std::u16string utf16 = wide + u"Stra\u00DFe, Pumpe 1" + kReplacement + wide + u"\u65E5\U0001F600" + wide +
                                 kReplacement + kReplacement;
    EXPECT_EQ(FromUtf8(utf8), utf16) << "after " << run << " ASCII characters";
  }
}

}  // namespace
}  // namespace platform
