/*
 * Models an edit box's scroll bars and character geometry without painting anything. The two bars
 * are plain state that starts from the window style and changes through ShowScrollBar and
 * SetScrollRange; ClientSize reads that state, so showing or hiding a bar alters the area the next
 * call sees. CharacterPosition works from the text and font alone and disregards the bars.
 */
#include "platform/ui/headless/headless_edit.h"

#include <algorithm>
#include <utility>

#include "platform/ui/edit_tab_stops.h"
#include "platform/ui/headless/headless_backend.h"
#include "platform/ui/headless/headless_dialog.h"

namespace platform::ui {

CHeadlessEdit::CHeadlessEdit(CHeadlessBackend& backend, CHeadlessDialog& dialog, HeadlessWindowDescription description)
    : CHeadlessWindow(backend, &dialog, &dialog, std::move(description)) {
  horizontal.visible = (Style() & WS_HSCROLL) != 0;
  vertical.visible = (Style() & WS_VSCROLL) != 0;
}

void CHeadlessEdit::ShowScrollBar(ScrollBar bar, bool show) { StateOf(bar).visible = show; }

void CHeadlessEdit::SetScrollRange(ScrollBar bar, int minimum, int maximum, bool) {
  const Size client = ClientSize();
  const int extent = bar == ScrollBar::Vertical ? client.cy : client.cx;
  ScrollBarState& state = StateOf(bar);
  state.minimum = minimum;
  state.maximum = maximum;
  // A range equal to the extent hides the bar. The extent already excludes the other bar: an inner
  // height of 100 with the horizontal bar shown leaves 83, so 0 to 84 shows the vertical bar and 0
  // to 83 hides it.
  state.visible = maximum - minimum > extent;
}

ScrollBarState CHeadlessEdit::ScrollBarOf(ScrollBar bar) const {
  return bar == ScrollBar::Vertical ? vertical : horizontal;
}

std::optional<Point> CHeadlessEdit::CharacterPosition(int index) const {
  const std::u16string text = Text();
  // The place just past the last character has no position, so empty text gives none for any
  // index.
  if (index < 0 || static_cast<std::size_t>(index) >= text.size()) return std::nullopt;
  const auto end = static_cast<std::size_t>(index);
  const FontHandle font = GetFont();
  const LogicalFont* definition = font ? &font->Definition() : nullptr;
  const TextMeasurer& measure = backend.Measurer();
  const Size letters = measure(definition, kAverageWidthLetters);
  const int tabStop = EditTabStopPixels(AverageCharacterWidth(letters.cx));

  int line = 0;
  std::size_t lineStart = 0;
  for (std::size_t i = 0; i < end; ++i) {
    if (text[i] != u'\n') continue;
    ++line;
    lineStart = i + 1;
  }
  const std::u16string_view shown(text);
  int x = 0;
  std::size_t segment = lineStart;
  for (std::size_t i = lineStart; i < end; ++i) {
    if (text[i] != u'\t') continue;
    // x stays relative to the start of the line, because tab stops count from there and not from
    // the segment.
    x = NextTabStop(x + measure(definition, shown.substr(segment, i - segment)).cx, tabStop);
    segment = i + 1;
  }
  x += measure(definition, shown.substr(segment, end - segment)).cx;
  return Point{x, line * letters.cy};
}

Size CHeadlessEdit::ClientSize() const {
  const Size inner = CHeadlessWindow::ClientSize();
  return Size{std::max(0, inner.cx - (vertical.visible ? kScrollBarThickness : 0)),
              std::max(0, inner.cy - (horizontal.visible ? kScrollBarThickness : 0))};
}

LResult CHeadlessEdit::ProcessMessage(const Message& message) {
  if (message.code == WM_LBUTTONDOWN) {
    SetFocus();
    return 0;
  }
  return CHeadlessWindow::ProcessMessage(message);
}

}  // namespace platform::ui
