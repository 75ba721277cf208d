#include "platform/ui/headless/headless_edit.h"

#include <algorithm>
#include <utility>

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
  state.visible = maximum - minimum > extent;
}

ScrollBarState CHeadlessEdit::ScrollBarOf(ScrollBar bar) const {
  return bar == ScrollBar::Vertical ? vertical : horizontal;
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
