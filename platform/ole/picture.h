#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/geometry.h"
#include "platform/ui/image.h"

namespace platform::ole {

using platform::ui::ColorRef;
using platform::ui::Rect;

// Text formats of the platform's text drawing.
inline constexpr std::uint32_t DT_CENTER = 0x1;
inline constexpr std::uint32_t DT_VCENTER = 0x4;
inline constexpr std::uint32_t DT_SINGLELINE = 0x20;

// The stock drawing objects this system draws with.
inline constexpr ColorRef kBlackPen = platform::ui::Rgb(0, 0, 0);
inline constexpr ColorRef kGrayBrush = platform::ui::Rgb(128, 128, 128);

enum class BackgroundMode { Transparent = 1, Opaque = 2 };

// Text drawn on a picture. Text is recorded, as a metafile records it, not rasterised: the
// rectangle and format say where it goes, the colour and mode how.
struct PictureText {
  std::u16string text;
  Rect rect;
  std::uint32_t format = 0;
  ColorRef colour = 0;
  BackgroundMode backgroundMode = BackgroundMode::Opaque;
  friend bool operator==(const PictureText&, const PictureText&) = default;
};

// The surface a container hands to an object that draws itself without a window (a picture
// for a static view, a print-out): pixels in picture coordinates, and the text drawn on them.
// Drawing outside the pixels is clipped.
class CPictureSurface {
 public:
  CPictureSurface(int width, int height, ColorRef background);

  const platform::ui::Image& Pixels() const { return image; }
  const std::vector<PictureText>& Texts() const { return texts; }

  // The platform's rectangle: a one-pixel outline in the pen's colour along the edges (right
  // and bottom exclusive) and the inside filled with the brush's colour.
  void DrawRectangle(const Rect& rect, ColorRef pen, ColorRef brush);
  // Returns the previous colour.
  ColorRef SetTextColour(ColorRef colour);
  // Returns the previous mode.
  BackgroundMode SetBackgroundMode(BackgroundMode mode);
  void DrawText(std::u16string_view text, const Rect& rect, std::uint32_t format);

 private:
  void Plot(int x, int y, ColorRef colour);

  platform::ui::Image image;
  std::vector<PictureText> texts;
  ColorRef textColour = 0;
  BackgroundMode backgroundMode = BackgroundMode::Opaque;
};

}  // namespace platform::ole
