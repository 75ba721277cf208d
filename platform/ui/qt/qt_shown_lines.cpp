/*
 * Shortens overlong lines for display in one pass, building no result until the first line that
 * needs a cut; from there each line and break is appended.
 */
#include "platform/ui/qt/qt_shown_lines.h"

#include "platform/ui/qt/qt_text.h"

namespace platform::ui {
namespace {

constexpr char16_t kEllipsis = u'\u2026';

bool IsLineBreak(char16_t c) { return c == u'\n' || c == u'\r'; }

// Where a line longer than the shown length is cut: never between the halves of a pair.
std::size_t CutPoint(std::u16string_view line) {
  // Callers pass only lines longer than kLongestShownLine, so line[cut] exists. A pair at 4095 and
  // 4096 moves the cut back to 4095.
  std::size_t cut = kLongestShownLine;
  if ((line[cut] & 0xFC00) == 0xDC00 && (line[cut - 1] & 0xFC00) == 0xD800) --cut;
  return cut;
}

}  // namespace

QString ShownLine(std::u16string_view line) {
  if (line.size() <= kLongestShownLine) return ToQString(line);
  return ToQString(line.substr(0, CutPoint(line))) + QChar(kEllipsis);
}

std::optional<ShownLines> CutLongLines(std::u16string_view text) {
  std::optional<ShownLines> shown;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = start;
    while (end < text.size() && !IsLineBreak(text[end])) ++end;
    const std::u16string_view line = text.substr(start, end - start);
    // Later cuts leave unchanged alone: for "ab\n" and then 5000 letters it stays 3 + 4096 = 4099.
    if (line.size() > kLongestShownLine && !shown) shown = ShownLines{ToQString(text.substr(0, start)), start + CutPoint(line)};
    if (shown) shown->text += ShownLine(line);
    if (end == text.size()) break;
    std::size_t next = end + 1;
    if (text[end] == u'\r' && next < text.size() && text[next] == u'\n') ++next;
    if (shown) shown->text += ToQString(text.substr(end, next - end));
    start = next;
  }
  return shown;
}

}  // namespace platform::ui
