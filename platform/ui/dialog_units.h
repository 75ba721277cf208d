#pragma once
#include <cstdint>

#include "platform/ui/geometry.h"

namespace platform::ui {

// One coordinate in dialog units to pixels: units x base / divisor, rounded to the nearest pixel
// with halves away from zero, as the dialog manager computes it.
constexpr int ScaleDialogUnits(int units, int base, int divisor) {
  const std::int64_t product = static_cast<std::int64_t>(units) * base;
  const std::int64_t magnitude = product < 0 ? -product : product;
  const auto rounded = static_cast<int>((magnitude + divisor / 2) / divisor);
  return product < 0 ? -rounded : rounded;
}

// Dialog units to pixels with the base units of a template's font: a horizontal unit is a
// quarter of the base width, a vertical unit an eighth of the base height. Each edge is
// converted on its own, as the dialog manager maps a template rectangle.
constexpr Rect DialogUnitsToPixels(const Rect& units, Size baseUnits) {
  return Rect{ScaleDialogUnits(units.left, baseUnits.cx, 4), ScaleDialogUnits(units.top, baseUnits.cy, 8),
              ScaleDialogUnits(units.right, baseUnits.cx, 4), ScaleDialogUnits(units.bottom, baseUnits.cy, 8)};
}

constexpr Size DialogUnitsToPixels(Size units, Size baseUnits) {
  return Size{ScaleDialogUnits(units.cx, baseUnits.cx, 4), ScaleDialogUnits(units.cy, baseUnits.cy, 8)};
}

}  // namespace platform::ui
