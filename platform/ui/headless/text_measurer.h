#pragma once
#include <functional>
#include <string_view>

#include "platform/ui/font.h"
#include "platform/ui/geometry.h"

namespace platform::ui {

// How wide and high a text measures on one line in a font; a null font is the platform's
// default font. Tests inject their own to say how wide a caption is.
using TextMeasurer = std::function<Size(const LogicalFont* font, std::u16string_view text)>;

inline constexpr int kDefaultCharacterWidth = 6;
inline constexpr int kDefaultLineHeight = 13;

// Every code unit 6 pixels wide and every line 13 pixels high, whatever the font.
Size DefaultTextMeasure(const LogicalFont* font, std::u16string_view text);

// The bounding box of a text broken only at its line breaks ("\r\n", "\n" or "\r"), tabs not
// expanded: the widest line, and the line count times the tallest line. An empty text is 0 x 0.
Size MeasureTextBlock(const TextMeasurer& measure, const LogicalFont* font, std::u16string_view text);

}  // namespace platform::ui
