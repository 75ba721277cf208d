/*
 * Checks that BuildEventStateText turns the first two hex digits of a record into a line of words
 * for its state.
 */
#include "presentation/rules/event_state_text.h"

#include <gtest/gtest.h>

#include <string>

namespace orvo {
namespace {

const EventStateLabels kLabels{u"External error", u"Internal error", u"Incoming event",
                               u"Outgoing event"};

TEST(BuildEventStateText, NamesTheFlagsOfTheStateByte) {
  // 4C has bits 8 and 4 set, for the external and internal error, and bit 1 clear, which makes it
  // outgoing. A lone digit is read as it stands and empty text as 0.
  const std::pair<std::u16string, std::u16string> cases[] = {
      {u"4302FE01C40100000A3B0000", u"\r\nIncoming event"},
      {u"4C", u"\r\nExternal error, Internal error, Outgoing event"},
      {u"45", u"\r\nInternal error, Incoming event"},
      {u"08", u"\r\nExternal error, Outgoing event"},
      {u"0d", u"\r\nExternal error, Internal error, Incoming event"},
      {u"4", u"\r\nInternal error, Outgoing event"},
      {u"", u"\r\nOutgoing event"},
  };
  for (const auto& [hex, expected] : cases) {
    EXPECT_EQ(BuildEventStateText(hex, kLabels), expected) << std::string(hex.begin(), hex.end());
  }
}

TEST(BuildEventStateText, StartsItsLineEvenWithoutLabels) {
  EXPECT_EQ(BuildEventStateText(u"4C", EventStateLabels{}), u"\r\n, , ");
}

}  // namespace
}  // namespace orvo
