#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "platform/ui/geometry.h"

namespace platform::resources {

using platform::ui::ColorRef;

// A bitmap as the component carries it compiled in: a palette of up to 256 colours and one
// palette index per pixel, rows from the top.
struct BitmapResource {
  std::uint32_t id = 0;
  int width = 0;
  int height = 0;
  std::span<const ColorRef> palette;
  std::span<const std::uint8_t> indices;
};

// A loaded bitmap: one ColorRef (0x00BBGGRR) per pixel, row-major, top row first.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<ColorRef> pixels;
  friend bool operator==(const Bitmap&, const Bitmap&) = default;
};

// Expands the resource with every pixel of colour `from` shown as `to`, the way a button picture
// takes on the button's face colour. A resource whose sizes and indices do not agree, or that
// names a colour its palette lacks, loads as an empty bitmap.
Bitmap LoadBitmapReplacingColour(const BitmapResource& resource, ColorRef from, ColorRef to);

}  // namespace platform::resources
