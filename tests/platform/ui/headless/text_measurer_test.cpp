#include "platform/ui/headless/text_measurer.h"

#include <gtest/gtest.h>

namespace platform::ui {
namespace {

TEST(TextMeasurerTest, BlockIsTheWidestLineTimesTheLineCount) {
  struct Case {
    const char16_t* text;
    Size size;
  };
  const Case cases[] = {
      {u"", {0, 0}},
      {u"abc", {18, 13}},
      {u"ab\r\nabcd\r\na", {24, 39}},
      {u"a\nb\rc", {6, 39}},
      {u"a\r\n", {6, 26}},                // a break at the end starts an empty last line
      {u"\r\n\r\n", {0, 39}},
      {u"a\tb", {18, 13}},                // tabs are not expanded
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MeasureTextBlock(DefaultTextMeasure, nullptr, c.text), c.size) << static_cast<int>(c.size.cx);
  }
}

}  // namespace
}  // namespace platform::ui
