/*
 * Measures text without painting, in the font held by the surface: it starts as the system font,
 * SelectFont replaces it, and each call builds its metrics from the font selected at that moment,
 * TextExtent for one run and MeasureText line by line.
 */
#include "platform/ui/qt/qt_drawing_surface.h"

#include <QFontMetrics>
#include <algorithm>

#include "platform/ui/qt/qt_font.h"
#include "platform/ui/qt/qt_line_widths.h"
#include "platform/ui/qt/qt_text.h"

namespace platform::ui {

CQtDrawingSurface::CQtDrawingSurface() : font(ToQFont(SystemFontDefinition())) {}

void CQtDrawingSurface::SelectFont(const FontHandle& selected) {
  font = selected ? ToQFont(selected) : ToQFont(SystemFontDefinition());
}

Size CQtDrawingSurface::TextExtent(std::u16string_view text) {
  const QFontMetrics metrics(font);
  return Size{metrics.horizontalAdvance(ToQString(text)), metrics.height()};
}

Size CQtDrawingSurface::MeasureText(std::u16string_view text) {
  if (text.empty()) return Size{};
  const QFontMetrics metrics(font);
  int width = 0;
  int lines = 0;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find_first_of(u"\r\n", start);
    const std::u16string_view line = text.substr(start, end == std::u16string_view::npos ? std::u16string_view::npos : end - start);
    // A line is measured as a box shows it, long ones cut.
    width = std::max(width, ShownLineWidth(font, line));
    ++lines;
    if (end == std::u16string_view::npos) break;
    start = end + 1;
    // Skips the second half of a "\r\n" so that the pair ends one line: "a\r\n\r\nb" counts three
    // lines, and "a\n" two, the last one empty.
    if (text[end] == u'\r' && start < text.size() && text[start] == u'\n') ++start;
  }
  return Size{width, lines * metrics.height()};
}

}  // namespace platform::ui
