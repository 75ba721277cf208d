#include "host/events/control_escapes.h"

#include <gtest/gtest.h>

namespace orvo::events {
namespace {

TEST(TabSeparatedCell, SpellsOutEveryControlCharacterAndTheBackslash) {
  const struct {
    std::u16string text;
    const char* cell;
  } cases[] = {
      {u"Pump started", "Pump started"},
      {u"Störung, Ventil", "Störung, Ventil"},
      {u"two\r\nlines", "two\\nlines"},
      {u"bare\nfeed", "bare\\nfeed"},
      {u"bare\rreturn", "bare\\rreturn"},
      {u"a\tb", "a\\tb"},
      {u"C:\\plant", "C:\\\\plant"},
      {u"\x1b[2J\x1b]0;title\x07", "\\x1B[2J\\x1B]0;title\\x07"},
      {std::u16string(u"nul\0end", 7), "nul\\x00end"},
      {u"del\x7f c1\x85 nbsp\xa0", "del\\x7F c1\\x85 nbsp\xc2\xa0"},
      {u"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(TabSeparatedCell(c.text), c.cell);
}

TEST(TerminalSafeText, KeepsLinesAndTabsAndSpellsOutTheRest) {
  const struct {
    const char* text;
    const char* shown;
  } cases[] = {
      {"entries: 3\nevents by ID:\n  2\t4302\tPump\n", "entries: 3\nevents by ID:\n  2\t4302\tPump\n"},
      {"log line\r\nnext\r\n", "log line\r\nnext\r\n"},
      {"\x1b]0;owned\x07\x1b[2J", "\\x1B]0;owned\\x07\\x1B[2J"},
      {"lone\rreturn", "lone\\x0Dreturn"},
      {"c1 \xc2\x9b" "31m, nbsp \xc2\xa0, Stö", "c1 \\x9B31m, nbsp \xc2\xa0, Stö"},
      {"del\x7f", "del\\x7F"},
  };
  for (const auto& c : cases) EXPECT_EQ(TerminalSafeText(c.text), c.shown) << c.text;
}

}  // namespace
}  // namespace orvo::events
