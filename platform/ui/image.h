#pragma once
#include <cstdint>
#include <vector>

#include "platform/ui/geometry.h"

namespace platform::ui {

// A picture in memory: one ColorRef per pixel, rows from the top.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<ColorRef> pixels;

  ColorRef At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
  friend bool operator==(const Image&, const Image&) = default;
};

}  // namespace platform::ui
