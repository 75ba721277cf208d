/*
 * Turns palette indices into colours, swapping one colour for another on the way.
 */
#include "platform/resources/bitmap.h"

namespace platform::resources {

Bitmap LoadBitmapReplacingColour(const BitmapResource& resource, ColorRef from, ColorRef to) {
  if (resource.width <= 0 || resource.height <= 0) return {};
  // Widened before multiplying, since 50,000 by 50,000 would overflow an int.
  const auto pixelCount = static_cast<std::size_t>(resource.width) * static_cast<std::size_t>(resource.height);
  if (resource.indices.size() != pixelCount) return {};
  Bitmap bitmap{resource.width, resource.height, {}};
  bitmap.pixels.reserve(pixelCount);
  for (const std::uint8_t index : resource.indices) {
    // Returning here drops the pixels already converted, so no partial bitmap gets out.
    if (index >= resource.palette.size()) return {};
    const ColorRef colour = resource.palette[index];
    bitmap.pixels.push_back(colour == from ? to : colour);
  }
  return bitmap;
}

}  // namespace platform::resources
