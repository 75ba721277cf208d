/*
 * Keeps a picture as two separate records: shapes become pixels at once, while text is stored in
 * call order with the state current at that moment. The order between text and shapes is therefore
 * not kept.
 */
#include "platform/ole/picture.h"

#include <utility>

namespace platform::ole {

CPictureSurface::CPictureSurface(int width, int height, ColorRef background) {
  // A negative size becomes 0, which gives an empty image and keeps the pixel count from wrapping
  // to a huge value.
  image.width = width > 0 ? width : 0;
  image.height = height > 0 ? height : 0;
  image.pixels.assign(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height), background);
}

void CPictureSurface::Plot(int x, int y, ColorRef colour) {
  if (x < 0 || y < 0 || x >= image.width || y >= image.height) return;
  image.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) + static_cast<std::size_t>(x)] =
      colour;
}

void CPictureSurface::DrawRectangle(const Rect& rect, ColorRef pen, ColorRef brush) {
  if (rect.Width() <= 0 || rect.Height() <= 0) return;
  for (int y = rect.top; y < rect.bottom; ++y) {
    for (int x = rect.left; x < rect.right; ++x) {
      // A 3 by 3 rectangle has one brush pixel, its centre; one that is 2 wide is all pen.
      const bool edge = x == rect.left || y == rect.top || x == rect.right - 1 || y == rect.bottom - 1;
      Plot(x, y, edge ? pen : brush);
    }
  }
}

ColorRef CPictureSurface::SetTextColour(ColorRef colour) { return std::exchange(textColour, colour); }

BackgroundMode CPictureSurface::SetBackgroundMode(BackgroundMode mode) { return std::exchange(backgroundMode, mode); }

void CPictureSurface::DrawText(std::u16string_view text, const Rect& rect, std::uint32_t format) {
  // Colour and mode are copied in, so later setter calls leave recorded text unchanged.
  texts.push_back(PictureText{std::u16string(text), rect, format, textColour, backgroundMode});
}

}  // namespace platform::ole
