/*
 * Checks the drawing surface that fills and outlines rectangles in a pixel buffer but only keeps a
 * list of the texts drawn on it. The pixel tests compare whole rows through Row, so a stray or
 * missing pixel anywhere in a row shows up.
 */
#include "platform/ole/picture.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform::ole {
namespace {

constexpr ColorRef kWhite = platform::ui::Rgb(255, 255, 255);
constexpr ColorRef kRed = platform::ui::Rgb(255, 0, 0);

// The pixels of a row, left to right.
std::vector<ColorRef> Row(const CPictureSurface& surface, int y) {
  const platform::ui::Image& image = surface.Pixels();
  // Rows are stored one after another without padding: row 2 of a surface 5 wide starts at pixel
  // 10.
  const auto first = image.pixels.begin() + static_cast<std::ptrdiff_t>(y) * image.width;
  return std::vector<ColorRef>(first, first + image.width);
}

TEST(PictureSurface, StartsFilledWithItsBackgroundAndNeverNegative) {
  const CPictureSurface surface(3, 2, kWhite);
  EXPECT_EQ(surface.Pixels().width, 3);
  EXPECT_EQ(surface.Pixels().height, 2);
  EXPECT_EQ(surface.Pixels().pixels, std::vector<ColorRef>(6, kWhite));
  EXPECT_TRUE(surface.Texts().empty());

  // The negative width becomes 0, which leaves no pixels whatever the height.
  const CPictureSurface none(-4, 5, kWhite);
  EXPECT_EQ(none.Pixels().width, 0);
  EXPECT_TRUE(none.Pixels().pixels.empty());
}

TEST(PictureSurface, ARectangleIsAnOutlineInThePenFilledWithTheBrush) {
  CPictureSurface surface(5, 4, kWhite);
  // The right and bottom edges are exclusive: 0 to 4 covers columns 0 to 3, so the fifth column
  // stays white.
  surface.DrawRectangle(Rect{0, 0, 4, 4}, kBlackPen, kGrayBrush);
  EXPECT_EQ(Row(surface, 0), (std::vector<ColorRef>{kBlackPen, kBlackPen, kBlackPen, kBlackPen, kWhite}));
  EXPECT_EQ(Row(surface, 1), (std::vector<ColorRef>{kBlackPen, kGrayBrush, kGrayBrush, kBlackPen, kWhite}));
  EXPECT_EQ(Row(surface, 2), (std::vector<ColorRef>{kBlackPen, kGrayBrush, kGrayBrush, kBlackPen, kWhite}));
  EXPECT_EQ(Row(surface, 3), (std::vector<ColorRef>{kBlackPen, kBlackPen, kBlackPen, kBlackPen, kWhite}));
}

TEST(PictureSurface, ClipsWhatLiesOutsideAndIgnoresAnEmptyRectangle) {
  CPictureSurface surface(3, 1, kWhite);
  // Left and right are both 2, so the width is zero and not even the outline is drawn.
  surface.DrawRectangle(Rect{2, 0, 2, 1}, kRed, kRed);
  EXPECT_EQ(Row(surface, 0), (std::vector<ColorRef>{kWhite, kWhite, kWhite}));
  // Covers columns and rows -1 to 1. Row 0 is therefore an inner row: column 0 gets the brush,
  // column 1 is the right outline and column 2 lies outside. Clipping does not move the outline to
  // the visible edge.
  surface.DrawRectangle(Rect{-1, -1, 2, 2}, kRed, kGrayBrush);
  EXPECT_EQ(Row(surface, 0), (std::vector<ColorRef>{kGrayBrush, kRed, kWhite}));
}

TEST(PictureSurface, RecordsTextWithTheColourAndModeInForce) {
  CPictureSurface surface(10, 10, kWhite);
  surface.DrawText(u"first", Rect{0, 0, 10, 5}, DT_SINGLELINE);
  // Both setters return the earlier setting, which reveals the starting state: colour 0 and an
  // opaque background.
  EXPECT_EQ(surface.SetTextColour(kRed), 0u);
  EXPECT_EQ(surface.SetBackgroundMode(BackgroundMode::Transparent), BackgroundMode::Opaque);
  surface.DrawText(u"second", Rect{0, 5, 10, 10}, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  // Changing the colour after the second text must not alter its record, which keeps the red in
  // force when it was drawn.
  EXPECT_EQ(surface.SetTextColour(kWhite), kRed);

  EXPECT_EQ(surface.Texts(),
            (std::vector<PictureText>{
                {u"first", Rect{0, 0, 10, 5}, DT_SINGLELINE, 0, BackgroundMode::Opaque},
                {u"second", Rect{0, 5, 10, 10}, DT_CENTER | DT_VCENTER | DT_SINGLELINE, kRed,
                 BackgroundMode::Transparent},
            }));
  EXPECT_EQ(surface.Pixels().pixels, std::vector<ColorRef>(100, kWhite)) << "text is recorded, not drawn";
}

}  // namespace
}  // namespace platform::ole
