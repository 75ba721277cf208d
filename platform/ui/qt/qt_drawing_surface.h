#pragma once
#include <QFont>

#include "platform/ui/window.h"

namespace platform::ui {

// A measuring surface. Like a window's drawing surface on the platform it starts with the
// system font (SystemFontDefinition), not with the font of the window it was obtained from.
class CQtDrawingSurface : public IDrawingSurface {
 public:
  CQtDrawingSurface();

  // A null font selects the starting font again.
  void SelectFont(const FontHandle& font) override;
  // The advance width of the text and the font's line height (ascent plus descent).
  Size TextExtent(std::u16string_view text) override;
  // The widest line and the line count times the line height, the text broken at "\r\n", "\n"
  // and "\r" only; tabs are measured as they are, a line longer than a box shows as a box shows
  // it (ShownLine). An empty text is 0 x 0.
  Size MeasureText(std::u16string_view text) override;

 private:
  QFont font;
};

}  // namespace platform::ui
