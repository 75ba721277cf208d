/*
 * Measures multi-line text by splitting it at its line breaks and passing each line to the
 * injected measurer, then combining the widest line with the tallest.
 */
#include "platform/ui/headless/text_measurer.h"

#include <algorithm>
#include <vector>

namespace platform::ui {
namespace {

std::vector<std::u16string_view> SplitLines(std::u16string_view text) {
  std::vector<std::u16string_view> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != u'\r' && text[i] != u'\n') continue;
    lines.push_back(text.substr(start, i - start));
    // The pair counts as one break, so "a\r\nb" gives two lines, not three.
    if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
    start = i + 1;
  }
  // Text after the last break is always a line, even when empty: "a\n" measures two lines high.
  lines.push_back(text.substr(start));
  return lines;
}

}  // namespace

Size DefaultTextMeasure(const LogicalFont*, std::u16string_view text) {
  return Size{static_cast<int>(text.size()) * kDefaultCharacterWidth, kDefaultLineHeight};
}

Size MeasureTextBlock(const TextMeasurer& measure, const LogicalFont* font, std::u16string_view text) {
  // Without this, SplitLines would return one empty line, which has a height in
  // DefaultTextMeasure.
  if (text.empty()) return Size{};
  const std::vector<std::u16string_view> lines = SplitLines(text);
  int width = 0;
  int lineHeight = 0;
  for (std::u16string_view line : lines) {
    const Size extent = measure(font, line);
    width = std::max(width, extent.cx);
    lineHeight = std::max(lineHeight, extent.cy);
  }
  return Size{width, lineHeight * static_cast<int>(lines.size())};
}

}  // namespace platform::ui
