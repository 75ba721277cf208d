#include "server/toolbox_bitmap.h"

#include <array>

namespace orvo {
namespace {

using platform::ui::Rgb;

constexpr int kSize = 16;

// The platform's 16-colour palette, in its order.
constexpr std::array<platform::ui::ColorRef, 16> kPalette{
    Rgb(0, 0, 0),       Rgb(128, 0, 0),   Rgb(0, 128, 0),   Rgb(128, 128, 0),
    Rgb(0, 0, 128),     Rgb(128, 0, 128), Rgb(0, 128, 128), Rgb(192, 192, 192),
    Rgb(128, 128, 128), Rgb(255, 0, 0),   Rgb(0, 255, 0),   Rgb(255, 255, 0),
    Rgb(0, 0, 255),     Rgb(255, 0, 255), Rgb(0, 255, 255), Rgb(255, 255, 255)};

// A framed list with a title bar and entries marked red (incoming) and green (outgoing); one
// hexadecimal digit per pixel names its palette colour.
constexpr const char* kPixels =
    "7777777777777777"
    "7000000000000007"
    "70FFFFFFFFFFFF07"
    "7044444444444407"
    "70FFFFFFFFFFFF07"
    "70F9F88888888F07"
    "70FFFFFFFFFFFF07"
    "70FAF88888888F07"
    "70FFFFFFFFFFFF07"
    "70F9F88888888F07"
    "70FFFFFFFFFFFF07"
    "70FAF88888FFFF07"
    "70FFFFFFFFFFFF07"
    "70FFFFFFFFFFFF07"
    "7000000000000007"
    "7777777777777777";

constexpr std::array<std::uint8_t, kSize * kSize> Decode(const char* pixels) {
  std::array<std::uint8_t, kSize * kSize> indices{};
  for (int i = 0; i < kSize * kSize; ++i) {
    const char c = pixels[i];
    indices[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(c <= '9' ? c - '0' : c - 'A' + 10);
  }
  return indices;
}

constexpr auto kIndices = Decode(kPixels);

}  // namespace

const platform::resources::BitmapResource& ToolboxBitmap() {
  static const platform::resources::BitmapResource bitmap{kToolboxBitmapId, kSize, kSize, kPalette, kIndices};
  return bitmap;
}

}  // namespace orvo
