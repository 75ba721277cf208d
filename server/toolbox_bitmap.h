#pragma once
#include <array>
#include <cstdint>

#include "platform/resources/bitmap.h"

namespace orvo {

// The toolbox picture (IDB_ORVODIAGNOSTICCONTROL), stored as bitmap 102 because that is the
// number the registration's "ToolboxBitmap32" names: 16 x 16 pixels over the 16 colours of the
// platform's standard palette. The module carries it in its resource section, where containers
// read it from the file.
inline constexpr std::uint32_t kToolboxBitmapId = 102;

namespace toolbox_detail {

using platform::ui::Rgb;

inline constexpr int kSize = 16;

// The platform's 16-colour palette, in its order.
inline constexpr std::array<platform::ui::ColorRef, 16> kPalette{
    Rgb(0, 0, 0),       Rgb(128, 0, 0),   Rgb(0, 128, 0),   Rgb(128, 128, 0),
    Rgb(0, 0, 128),     Rgb(128, 0, 128), Rgb(0, 128, 128), Rgb(192, 192, 192),
    Rgb(128, 128, 128), Rgb(255, 0, 0),   Rgb(0, 255, 0),   Rgb(255, 255, 0),
    Rgb(0, 0, 255),     Rgb(255, 0, 255), Rgb(0, 255, 255), Rgb(255, 255, 255)};

// A framed list with a title bar and entries marked red (incoming) and green (outgoing); one
// hexadecimal digit per pixel names its palette colour.
inline constexpr const char* kPixels =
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

inline constexpr auto kIndices = Decode(kPixels);

}  // namespace toolbox_detail

inline constexpr platform::resources::BitmapResource kToolboxBitmap{
    kToolboxBitmapId, toolbox_detail::kSize, toolbox_detail::kSize, toolbox_detail::kPalette,
    toolbox_detail::kIndices};

}  // namespace orvo
