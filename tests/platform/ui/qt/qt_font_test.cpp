/*
 * Checks how Windows font descriptions become Qt fonts: face names, the sign of the height, weight
 * and styles. Family checks ask QFontInfo, which reports the font really used, so they need the
 * named families installed.
 */
#include "platform/ui/qt/qt_font.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <gtest/gtest.h>

namespace platform::ui {
namespace {

LogicalFont Face(std::u16string face, int height) {
  LogicalFont font;
  font.faceName = std::move(face);
  font.height = height;
  // Variable pitch and swiss style describe a proportional sans serif face.
  font.pitchAndFamily = VARIABLE_PITCH | FF_SWISS;
  return font;
}

TEST(QtFont, StandInFacesResolveToTheInstalledFamilies) {
  const struct {
    std::u16string face;
    const char* family;
  } cases[] = {{u"MS Sans Serif", "Liberation Sans"}, {u"MS UI Gothic", "Noto Sans CJK JP"}, {u"DejaVu Sans", "DejaVu Sans"}};
  for (const auto& entry : cases) {
    SCOPED_TRACE(QString::fromUtf16(entry.face.data(), static_cast<qsizetype>(entry.face.size())).toStdString());
    EXPECT_EQ(QFontInfo(ToQFont(Face(entry.face, -11))).family(), QString::fromLatin1(entry.family));
  }
}

TEST(QtFont, HeightsAreCharacterOrCellHeights) {
  EXPECT_EQ(ToQFont(Face(u"MS Sans Serif", -11)).pixelSize(), 11);
  EXPECT_EQ(ToQFont(Face(u"MS UI Gothic", -12)).pixelSize(), 12);
  // A positive height means the whole cell, ascent plus descent, so the font's overall height is
  // compared instead of its pixel size. One pixel of rounding is allowed, since font sizes do not
  // hit every cell height.
  const int cell = QFontMetrics(ToQFont(Face(u"MS Sans Serif", 40))).height();
  EXPECT_NEAR(cell, 40, 1);
  // A height of 0 leaves the size to the application font.
  EXPECT_EQ(ToQFont(Face(u"MS Sans Serif", 0)).pointSizeF(), QApplication::font().pointSizeF());
}

TEST(QtFont, WeightAndStylesCarryOver) {
  LogicalFont definition = Face(u"MS Sans Serif", -11);
  definition.weight = 700;
  definition.italic = true;
  definition.underline = true;
  definition.strikeOut = true;
  const QFont font = ToQFont(definition);
  EXPECT_EQ(font.weight(), QFont::Bold);
  EXPECT_TRUE(font.italic());
  EXPECT_TRUE(font.underline());
  EXPECT_TRUE(font.strikeOut());
  // A weight of 0 means no preference and gives the normal weight.
  definition.weight = 0;
  EXPECT_EQ(ToQFont(definition).weight(), QFont::Normal);
}

TEST(QtFont, ANullFontIsTheApplicationFontWithEveryPropertySet) {
  const QFont font = ToQFont(FontHandle());
  EXPECT_EQ(font.family(), QApplication::font().family());
  EXPECT_EQ(font.pointSizeF(), QApplication::font().pointSizeF());
  // Qt fills unset properties from the parent widget's font, so a font with all of them set is
  // shown unchanged wherever it is used.
  EXPECT_EQ(font.resolveMask(), static_cast<uint>(QFont::AllPropertiesResolved));
}

TEST(QtFont, ATemplateFontIsItsPointSizeAtNinetySixPixelsPerInch) {
  const LogicalFont definition = TemplateFontDefinition(u"MS Sans Serif", 8);
  // 8 points are 8 * 96 / 72 = 10.67 pixels, rounded to 11 and negative as a character height; 9
  // points are exactly 12.
  EXPECT_EQ(definition.height, -11);
  EXPECT_EQ(definition.faceName, u"MS Sans Serif");
  EXPECT_EQ(TemplateFontDefinition(u"MS Sans Serif", 9).height, -12);
}

}  // namespace
}  // namespace platform::ui
