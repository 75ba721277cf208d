#pragma once
#include "platform/ui/geometry.h"

namespace platform::ui {

// Dialog units to pixels with the base units of a template's font: a horizontal unit is a
// quarter of the base width, a vertical unit an eighth of the base height. Each edge is
// converted on its own, as the dialog manager maps a template rectangle.
constexpr Rect DialogUnitsToPixels(const Rect& units, Size baseUnits) {
  return Rect{units.left * baseUnits.cx / 4, units.top * baseUnits.cy / 8, units.right * baseUnits.cx / 4,
              units.bottom * baseUnits.cy / 8};
}

constexpr Size DialogUnitsToPixels(Size units, Size baseUnits) {
  return Size{units.cx * baseUnits.cx / 4, units.cy * baseUnits.cy / 8};
}

}  // namespace platform::ui
