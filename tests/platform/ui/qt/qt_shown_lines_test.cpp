/*
 * Checks that lines longer than 4096 UTF-16 units are cut and end in an ellipsis, while shorter
 * text is left alone.
 */
#include "platform/ui/qt/qt_shown_lines.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/ui/qt/qt_text.h"

namespace platform::ui::testing {
namespace {

TEST(QtShownLines, CutsEachLongLineAndNeverAPair) {
  EXPECT_FALSE(CutLongLines(u"short\r\nlines\n"));
  const std::u16string longLine(5000, u'a');
  const std::optional<ShownLines> cut = CutLongLines(u"ab\n" + longLine + u"\r" + longLine);
  ASSERT_TRUE(cut);
  // The text stays as it was up to the first cut: 3 units of "ab\n" and 4096 of the long line.
  EXPECT_EQ(cut->unchanged, 3u + 4096u);
  const QString start = QString(4096, QLatin1Char('a')) + QStringLiteral("\u2026");
  EXPECT_EQ(cut->text, QStringLiteral("ab\n") + start + QStringLiteral("\r") + start);
  // A pair across the cut stays whole: the cut comes before it.
  std::u16string paired(4095, u'b');
  paired += u"\U0001F600tail";
  paired += std::u16string(10, u'c');
  EXPECT_EQ(ShownLine(paired), ToQString(std::u16string(4095, u'b')) + QStringLiteral("\u2026"));
  EXPECT_EQ(ShownLine(u"exactly"), QStringLiteral("exactly"));
}

}  // namespace
}  // namespace platform::ui::testing
