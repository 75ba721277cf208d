#include "platform/ui/qt/qt_line_widths.h"

#include <QFontMetrics>
#include <functional>
#include <string>
#include <unordered_map>

#include "platform/ui/qt/qt_shown_lines.h"

namespace platform::ui {
namespace {

// Longer lines are measured each time: they are rare, and keeping them would hold their text.
constexpr std::size_t kLongestKeptLine = 512;
// When this many are kept, they are let go and the keeping starts again.
constexpr std::size_t kMostKeptLines = 4096;

struct LineHash {
  using is_transparent = void;
  std::size_t operator()(std::u16string_view line) const { return std::hash<std::u16string_view>{}(line); }
};

struct KeptWidths {
  QFont font;
  std::unordered_map<std::u16string, int, LineHash, std::equal_to<>> widths;
};

// The widgets, and so their measuring, live on the one thread that runs the windows.
KeptWidths& Kept() {
  static KeptWidths kept;
  return kept;
}

}  // namespace

int ShownLineWidth(const QFont& font, std::u16string_view line) {
  if (line.size() > kLongestKeptLine) return QFontMetrics(font).horizontalAdvance(ShownLine(line));
  KeptWidths& kept = Kept();
  if (!(kept.font == font)) {
    kept.widths.clear();
    kept.font = font;
  }
  if (const auto found = kept.widths.find(line); found != kept.widths.end()) return found->second;
  if (kept.widths.size() >= kMostKeptLines) kept.widths.clear();
  const int width = QFontMetrics(font).horizontalAdvance(ShownLine(line));
  kept.widths.emplace(std::u16string(line), width);
  return width;
}

}  // namespace platform::ui
