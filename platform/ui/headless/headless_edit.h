#pragma once
#include "platform/ui/headless/headless_window.h"

namespace platform::ui {

// An edit box. Its client area is the window less the border (WS_BORDER) and less
// kScrollBarThickness pixels for each visible scroll bar: the vertical bar takes from the width,
// the horizontal one from the height. A bar starts visible when the style asks for it
// (WS_VSCROLL, WS_HSCROLL), with the range 0 to 0.
class CHeadlessEdit : public CHeadlessWindow, public IEdit {
 public:
  static constexpr int kScrollBarThickness = 17;

  CHeadlessEdit(CHeadlessBackend& backend, CHeadlessDialog& dialog, HeadlessWindowDescription description);

  bool IsMultiLine() const override { return (Style() & ES_MULTILINE) != 0; }
  void ShowScrollBar(ScrollBar bar, bool show) override;
  // The bar shows when the range is larger than the client area's extent along it (the height
  // for the vertical bar, the width for the horizontal one) and hides when the range fits.
  void SetScrollRange(ScrollBar bar, int minimum, int maximum, bool redraw) override;
  ScrollBarState ScrollBarOf(ScrollBar bar) const override;
  // Lines are the measurer's line height apart; a line's text is measured with the backend's
  // measurer in the box's font up to the character, each tab ending at the next tab stop. The
  // text does not scroll and lines do not wrap.
  std::optional<Point> CharacterPosition(int index) const override;
  Size ClientSize() const override;

  IEdit* AsEdit() override { return this; }

 protected:
  LResult ProcessMessage(const Message& message) override;

 private:
  ScrollBarState& StateOf(ScrollBar bar) { return bar == ScrollBar::Vertical ? vertical : horizontal; }

  ScrollBarState horizontal;
  ScrollBarState vertical;
};

}  // namespace platform::ui
