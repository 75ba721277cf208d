/*
 * Checks the text sizes a headless drawing surface reports with the built-in measurer and with one
 * injected through the backend, and that surfaces can be switched off. Every test builds a dialog
 * from the sample template and asks child 30 for its surface. The surface uses whatever measurer
 * the backend holds at the time of the call, so replacing it affects a surface already handed out.
 */
#include "platform/ui/headless/headless_drawing_surface.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/headless/headless_backend.h"
#include "tests/platform/ui/headless/headless_test_support.h"

namespace platform::ui {
namespace {

TEST(HeadlessDrawingSurfaceTest, DefaultMeasureIsSixPixelsPerCodeUnitAndThirteenHigh) {
  CHeadlessBackend backend;
  auto dialog = backend.CreateHeadlessDialog(testing::SampleTemplate(), nullptr);
  std::unique_ptr<IDrawingSurface> surface = dialog->FindChild(30)->GetDrawingSurface();
  ASSERT_NE(surface, nullptr);
  EXPECT_EQ(surface->TextExtent(u"Event ID:"), (Size{54, 13}));
  EXPECT_EQ(surface->TextExtent(u""), (Size{0, 13}));
  // The lines have 8 and 14 code units: the wider gives 14 * 6 = 84, two lines give 2 * 13 = 26.
  EXPECT_EQ(surface->MeasureText(u"16# 4302\r\nIncoming event"), (Size{84, 26}));
}

TEST(HeadlessDrawingSurfaceTest, InjectedMeasurerSeesTheSelectedFont) {
  CHeadlessBackend backend;
  std::vector<std::u16string> faces;
  backend.SetTextMeasurer([&](const LogicalFont* font, std::u16string_view text) {
    faces.push_back(font ? font->faceName : u"<default>");
    return Size{text == u"Update" ? 50 : 10, font ? -font->height : 8};
  });
  auto dialog = backend.CreateHeadlessDialog(testing::SampleTemplate(), nullptr);
  std::unique_ptr<IDrawingSurface> surface = dialog->FindChild(30)->GetDrawingSurface();

  EXPECT_EQ(surface->TextExtent(u"Update"), (Size{50, 8}));
  surface->SelectFont(CreateFontIndirect(LogicalFont{.height = -12, .faceName = u"MS UI Gothic"}));
  // A lone \n and a lone \r each end a line, so the measurer runs three times; the widest line
  // gives 50, the height is 3 * 12.
  EXPECT_EQ(surface->MeasureText(u"a\nUpdate\rb"), (Size{50, 36}));
  surface->SelectFont(nullptr);
  EXPECT_EQ(surface->TextExtent(u"x"), (Size{10, 8}));
  EXPECT_EQ(faces, (std::vector<std::u16string>{u"<default>", u"MS UI Gothic", u"MS UI Gothic", u"MS UI Gothic",
                                                u"<default>"}));

  // Null brings the built-in measurer back: 6 code units * 6 = 36.
  backend.SetTextMeasurer(nullptr);
  EXPECT_EQ(surface->TextExtent(u"Update"), (Size{36, 13}));
}

TEST(HeadlessDrawingSurfaceTest, NoSurfaceWhenTheTestSaysSo) {
  CHeadlessBackend backend;
  auto dialog = backend.CreateHeadlessDialog(testing::SampleTemplate(), nullptr);
  backend.SetDrawingSurfacesAvailable(false);
  EXPECT_EQ(dialog->FindChild(30)->GetDrawingSurface(), nullptr);
  backend.SetDrawingSurfacesAvailable(true);
  EXPECT_NE(dialog->GetDrawingSurface(), nullptr);
}

}  // namespace
}  // namespace platform::ui
