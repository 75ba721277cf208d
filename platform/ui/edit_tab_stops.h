#pragma once
#include <string_view>

#include "platform/ui/dialog_units.h"

namespace platform::ui {

// The letters whose mean width is a font's average character width, the horizontal dialog base
// unit of that font.
inline constexpr std::u16string_view kAverageWidthLetters = u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

// The average character width from the width of kAverageWidthLetters, rounded to the nearest pixel.
constexpr int AverageCharacterWidth(int lettersWidth) { return (lettersWidth / 26 + 1) / 2; }

// An edit box without tab stops of its own has one every 32 dialog units of its font.
inline constexpr int kEditTabStopDialogUnits = 32;

// The distance in pixels between the tab stops of an edit box whose font has that average
// character width.
constexpr int EditTabStopPixels(int averageCharacterWidth) {
  return ScaleDialogUnits(kEditTabStopDialogUnits, averageCharacterWidth, 4);
}

// Where a tab that starts at `x` pixels ends: at the next tab stop beyond `x`.
constexpr int NextTabStop(int x, int tabStopPixels) {
  if (tabStopPixels <= 0) return x;
  return (x / tabStopPixels + 1) * tabStopPixels;
}

}  // namespace platform::ui
