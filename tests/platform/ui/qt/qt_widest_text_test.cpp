#include "platform/ui/qt/qt_widest_text.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetricsF>
#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "platform/ui/qt/qt_text.h"

namespace platform::ui::testing {
namespace {

// What the list measured before: every text shaped.
qreal EveryTextShaped(const QFont& font, const std::vector<std::u16string>& texts) {
  const QFontMetricsF metrics(font);
  qreal widest = 0;
  for (const std::u16string& text : texts) widest = std::max(widest, metrics.horizontalAdvance(ToQString(text)));
  return widest;
}

qreal Widest(const QFont& font, const std::vector<std::u16string>& texts) {
  return WidestTextAdvance(font, texts.size(), [&](std::size_t i) { return std::u16string_view(texts[i]); });
}

std::u16string Number(int n) {
  const std::string digits = std::to_string(n);
  return std::u16string(digits.begin(), digits.end());
}

QFont FontOf(const char* family, int pixelSize) {
  QFont font{QString::fromLatin1(family)};
  font.setPixelSize(pixelSize);
  return font;
}

// The fonts the build machines have (Debian's fonts-dejavu-core, fonts-liberation2 and
// fonts-noto-cjk), each for what its digits do.
struct FontCase {
  const char* family;
  bool proportionalDigits;
  bool kernedDigits;
};
constexpr FontCase kFonts[] = {
    {"DejaVu Sans", false, false},        // every digit as wide, no pairs
    {"Liberation Sans", false, true},     // equally wide digits, a kerned pair
    {"Noto Serif CJK JP", true, false},  // digits of their own widths
};

TEST(QtWidestText, GivesWhatShapingEveryTextGivesInEachFont) {
  // The No. texts of a full buffer, in the list's order and shuffled; a proportional font's
  // widest is not the longest when the long ones are narrow digits ("11111" beside "8888").
  std::vector<std::u16string> numbers;
  for (int n = 1; n <= 99999; ++n) numbers.push_back(Number(n));
  std::vector<std::u16string> shuffled = numbers;
  std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(7));
  std::vector<std::u16string> narrowLong;
  for (int n = 1000; n <= 9999; ++n) narrowLong.push_back(Number(n));
  for (int i = 0; i < 600; ++i) narrowLong.push_back(u"11111");
  // Texts not of digits among them, one the widest.
  std::vector<std::u16string> mixed(numbers.begin(), numbers.begin() + 2000);
  mixed.insert(mixed.begin() + 700, u"");
  mixed.insert(mixed.begin() + 900, u"12 of 2000");
  mixed.insert(mixed.begin() + 1100, u"\u2212" u"5");

  for (const FontCase& font : kFonts) {
    for (const int pixelSize : {11, 13, 17}) {
      const QFont qfont = FontOf(font.family, pixelSize);
      ASSERT_EQ(QFontInfo(qfont).family(), QString::fromLatin1(font.family)) << "the machine lacks the font";
      const QFontMetricsF metrics(qfont);
      // The font does what it stands for here, so that each way of shaping digits is covered.
      EXPECT_EQ(metrics.horizontalAdvance(QStringLiteral("1")) != metrics.horizontalAdvance(QStringLiteral("8")),
                font.proportionalDigits)
          << font.family;
      EXPECT_EQ(metrics.horizontalAdvance(QStringLiteral("11")) != 2 * metrics.horizontalAdvance(QStringLiteral("1")),
                font.kernedDigits)
          << font.family << " " << pixelSize;

      for (const std::vector<std::u16string>* texts : {&numbers, &shuffled, &narrowLong, &mixed})
        EXPECT_EQ(Widest(qfont, *texts), EveryTextShaped(qfont, *texts)) << font.family << " " << pixelSize;
    }
  }
}

TEST(QtWidestText, FontsWithSpacingAndShortListsAndNone) {
  // Letter spacing is added to every glyph, pairs or not.
  QFont spaced = FontOf("Noto Serif CJK JP", 13);
  spaced.setLetterSpacing(QFont::PercentageSpacing, 130);
  QFont condensed = FontOf("Liberation Sans", 13);
  condensed.setLetterSpacing(QFont::AbsoluteSpacing, -0.7);
  std::vector<std::u16string> numbers;
  for (int n = 1; n <= 30000; n += 3) numbers.push_back(Number(n));
  const std::vector<std::u16string> few = {u"7", u"11", u"1111", u"808"};
  for (const QFont& font : {spaced, condensed}) {
    EXPECT_EQ(Widest(font, numbers), EveryTextShaped(font, numbers));
    EXPECT_EQ(Widest(font, few), EveryTextShaped(font, few));
  }
  EXPECT_EQ(Widest(spaced, {}), 0);
  EXPECT_EQ(Widest(spaced, std::vector<std::u16string>(1000, u"")), 0);
}

}  // namespace
}  // namespace platform::ui::testing
