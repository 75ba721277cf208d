/*
 * Measures text on a Qt drawing surface and compares the results with QFontMetrics or with other
 * measurements from such a surface. A surface starts with the system font, keeps a selected font
 * for later calls and returns to the default on null. Single captions go through TextExtent, while
 * MeasureText splits a block into lines and combines the widest line with the line count.
 */
#include "platform/ui/qt/qt_drawing_surface.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <gtest/gtest.h>

#include "platform/ui/qt/qt_font.h"
#include "platform/ui/qt/qt_text.h"
#include "tests/platform/ui/qt/qt_test_support.h"

namespace platform::ui::testing {
namespace {

FontHandle LargeFont() {
  LogicalFont definition;
  definition.height = -30;
  definition.faceName = u"MS Sans Serif";
  return CreateFontIndirect(definition);
}

TEST(QtDrawingSurface, MeasuresInTheSystemFontUntilAnotherIsSelected) {
  CQtDrawingSurface surface;
  const QFontMetrics metrics(ToQFont(SystemFontDefinition()));
  // Together with the family below, this pins the system font to one installed face, so the test
  // depends on the machine's fonts.
  EXPECT_EQ(metrics.height(), 16);
  EXPECT_EQ(QFontInfo(ToQFont(SystemFontDefinition())).family(), QStringLiteral("DejaVu Sans"));
  const Size caption = surface.TextExtent(u"Details on Event:");
  EXPECT_EQ(caption, (Size{metrics.horizontalAdvance(QStringLiteral("Details on Event:")), metrics.height()}));
  EXPECT_GT(caption.cx, 0);
  EXPECT_GT(caption.cy, 0);
  EXPECT_GT(surface.TextExtent(u"Details on Event: and more").cx, caption.cx);

  surface.SelectFont(LargeFont());
  EXPECT_GT(surface.TextExtent(u"Details on Event:").cx, caption.cx);
  surface.SelectFont(nullptr);
  EXPECT_EQ(surface.TextExtent(u"Details on Event:"), caption);
}

// The control takes 2 pixels per character off a caption measured on the surface and adds a
// margin; what is left must hold the caption in the dialog's fonts.
TEST(QtDrawingSurface, CaptionsLessTwoPixelsACharacterFitTheDialogFonts) {
  CQtDrawingSurface surface;
  LogicalFont labelFont;
  labelFont.height = -11;
  labelFont.faceName = u"MS Sans Serif";
  const QFontMetrics label(ToQFont(labelFont));
  for (const std::u16string caption : {u"Details on Event:", u"Event ID:", u"Format:", u"Text", u"Hex",
                                       u"Time including CPU/local time difference", u"Help on Event"}) {
    // Follows the control's arithmetic: a three-letter caption measured at 30 leaves 30 - 6 = 24,
    // and the 5 added below makes 29 pixels for the label font to fit into.
    const int measured = surface.TextExtent(caption).cx - 2 * static_cast<int>(caption.size());
    EXPECT_GE(measured + 5, label.horizontalAdvance(ToQString(caption))) << ToQString(caption).toStdString();
  }
}

TEST(QtDrawingSurface, MeasuresABlockByItsLineBreaksOnly) {
  CQtDrawingSurface surface;
  const Size line = surface.TextExtent(u"bbbbbbbb");
  // CR LF, a lone LF and a lone CR each end one line, which makes four lines here, the widest
  // being the b's.
  EXPECT_EQ(surface.MeasureText(u"a\r\nbbbbbbbb\nc\rdd"), (Size{line.cx, 4 * line.cy}));
  EXPECT_EQ(surface.MeasureText(u"a\r\n"), (Size{surface.TextExtent(u"a").cx, 2 * line.cy}));
  EXPECT_EQ(surface.MeasureText(u"a\tb").cy, line.cy);
  EXPECT_EQ(surface.MeasureText(u""), Size{});
  // A line longer than a box shows is as wide as what the box shows of it.
  const std::u16string longLine(100'000, u'b');
  // The 100,000 letters are measured as the first 4096 plus an ellipsis.
  EXPECT_EQ(surface.MeasureText(u"a\r\n" + longLine),
            (Size{surface.TextExtent(std::u16string(4096, u'b') + u"\u2026").cx, 2 * line.cy}));
}

// The label's own large font must not leak into the surface, so its result equals that of a fresh
// one. After Destroy there is no window to draw on and the child hands out null.
TEST_F(QtDialogTest, AWindowsSurfaceStartsWithTheDefaultFontNotTheWindows) {
  Child(202)->SetFont(LargeFont(), true);
  const std::unique_ptr<IDrawingSurface> surface = Child(202)->GetDrawingSurface();
  ASSERT_NE(surface, nullptr);
  EXPECT_EQ(surface->TextExtent(u"Event ID:"), CQtDrawingSurface().TextExtent(u"Event ID:"));
  dialog->Destroy();
  EXPECT_EQ(Child(202)->GetDrawingSurface(), nullptr);
}

}  // namespace
}  // namespace platform::ui::testing
