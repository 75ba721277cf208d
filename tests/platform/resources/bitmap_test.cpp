/*
 * Checks that a palette bitmap is expanded to one colour per pixel while one colour is swapped for
 * another, and that a resource whose size, indices and palette disagree yields an empty Bitmap.
 * The tests share one 4 x 3 picture, so the expected pixels can be read off kIndices row by row.
 */
#include "platform/resources/bitmap.h"

#include <gtest/gtest.h>

#include <array>

namespace platform::resources {
namespace {

using platform::ui::Rgb;

constexpr ColorRef kBackground = Rgb(128, 0, 128);
constexpr ColorRef kCross = Rgb(4, 4, 4);
constexpr ColorRef kButtonFace = Rgb(240, 240, 240);

// A small cross on the background colour, with a third colour that must stay as it is.
const std::array<ColorRef, 3> kPalette{kBackground, kCross, Rgb(0, 0, 128)};
const std::array<std::uint8_t, 12> kIndices{
    1, 0, 0, 1,  //
    0, 1, 1, 0,  //
    1, 0, 2, 1,
};

TEST(Bitmap, ReplacesOneColourAndKeepsTheRest) {
  const BitmapResource resource{555, 4, 3, kPalette, kIndices};
  const Bitmap bitmap = LoadBitmapReplacingColour(resource, kBackground, kButtonFace);
  ASSERT_EQ(bitmap.width, 4);
  ASSERT_EQ(bitmap.height, 3);
  const ColorRef f = kButtonFace, x = kCross, n = Rgb(0, 0, 128);
  EXPECT_EQ(bitmap.pixels, (std::vector<ColorRef>{x, f, f, x, f, x, x, f, x, f, n, x}));
}

TEST(Bitmap, AColourTheBitmapLacksChangesNothing) {
  const BitmapResource resource{555, 4, 3, kPalette, kIndices};
  const Bitmap plain = LoadBitmapReplacingColour(resource, Rgb(1, 2, 3), kButtonFace);
  ASSERT_EQ(plain.pixels.size(), 12u);
  EXPECT_EQ(plain.pixels[1], kBackground);
  EXPECT_EQ(plain.pixels[0], kCross);
}

TEST(Bitmap, InconsistentResourcesLoadEmpty) {
  const std::array<std::uint8_t, 12> badIndex{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3};
  // The third case multiplies to the right count, since -4 times -3 is 12, so the sign must be
  // checked as well as the product. In the fourth the last index is 3, while a palette of three
  // ends at 2.
  const BitmapResource kBroken[] = {
      {1, 4, 4, kPalette, kIndices},  // fewer pixels than the size says
      {2, 0, 3, kPalette, {}},
      {3, -4, -3, kPalette, kIndices},
      {4, 4, 3, kPalette, badIndex},  // an index past the palette
  };
  for (const BitmapResource& resource : kBroken) {
    EXPECT_EQ(LoadBitmapReplacingColour(resource, kBackground, kButtonFace), Bitmap{}) << resource.id;
  }
}

}  // namespace
}  // namespace platform::resources
