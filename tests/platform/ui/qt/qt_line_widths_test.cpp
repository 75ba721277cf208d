#include "platform/ui/qt/qt_line_widths.h"

#include <QFontMetrics>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/qt/qt_shown_lines.h"

namespace platform::ui::testing {
namespace {

int Measured(const QFont& font, std::u16string_view line) { return QFontMetrics(font).horizontalAdvance(ShownLine(line)); }

QFont FontOf(const char* family, int pixelSize) {
  QFont font{QString::fromLatin1(family)};
  font.setPixelSize(pixelSize);
  return font;
}

TEST(QtLineWidths, EachLineIsAsWideAsMeasuringItGivesInItsOwnFont) {
  const QFont fonts[] = {FontOf("DejaVu Sans", 13), FontOf("DejaVu Sans", 17), FontOf("Noto Serif CJK JP", 13)};
  QFont bold = fonts[0];
  bold.setBold(true);
  std::vector<std::u16string> lines = {u"Pump P1 started", u"External error, Incoming event", u"", u"\t1A01",
                                       u"Druck\u00fcberwachung", u"\u7d66\u6c34\u30dd\u30f3\u30d7"};
  lines.push_back(std::u16string(600, u'W'));       // longer than those kept
  lines.push_back(std::u16string(5000, u'i') + u"W");  // cut as the box shows it
  // Each font in turn, the same lines again and again: a width kept for one font is never
  // another's.
  for (int round = 0; round < 3; ++round) {
    for (const QFont& font : {fonts[0], fonts[1], fonts[2], bold, fonts[0]}) {
      for (const std::u16string& line : lines) EXPECT_EQ(ShownLineWidth(font, line), Measured(font, line)) << round;
    }
  }
  EXPECT_NE(ShownLineWidth(fonts[0], u"Pump P1 started"), ShownLineWidth(bold, u"Pump P1 started"));
  EXPECT_EQ(ShownLineWidth(fonts[0], std::u16string(5000, u'i') + u"W"),
            QFontMetrics(fonts[0]).horizontalAdvance(QString(4096, QLatin1Char('i')) + QStringLiteral("\u2026")));

  // More lines than are kept, then the first of them again.
  for (int n = 0; n < 5000; ++n) {
    const std::string digits = "Slot " + std::to_string(n) + " channel " + std::to_string(n % 7);
    const std::u16string line(digits.begin(), digits.end());
    ASSERT_EQ(ShownLineWidth(fonts[2], line), Measured(fonts[2], line)) << n;
  }
  EXPECT_EQ(ShownLineWidth(fonts[2], u"Slot 0 channel 0"), Measured(fonts[2], u"Slot 0 channel 0"));
}

}  // namespace
}  // namespace platform::ui::testing
