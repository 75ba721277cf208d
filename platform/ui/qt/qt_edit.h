#pragma once
#include <cstddef>
#include <optional>
#include <string>

#include "platform/ui/dialog_template.h"
#include "platform/ui/qt/qt_window.h"

namespace platform::ui {

class CQtDialog;

// An edit box: a QLineEdit for a single line, a QPlainTextEdit with ES_MULTILINE. WS_BORDER
// gives it a frame; a multi-line box wraps its lines unless it scrolls horizontally
// (ES_AUTOHSCROLL or WS_HSCROLL). Its client area is the text area inside frame and scroll bars.
//
// The scroll bars of a multi-line box are shown exactly as the control says: WS_VSCROLL and
// WS_HSCROLL show them from the start, ShowScrollBar shows or hides one, and SetScrollRange shows
// it when the range is larger than the client area in that direction and hides it otherwise.
// Losing the keyboard focus sends WM_COMMAND EN_KILLFOCUS. Line breaks are "\r\n" on both sides.
// A read-only multi-line box shows at most kLongestShownLine characters of a line and gives back
// the whole text it was given.
class CQtEdit : public CQtWindow, public IEdit {
 public:
  CQtEdit(CQtDialog& dialog, QWidget* parent, const ChildTemplate& child);
  ~CQtEdit() override;

  IEdit* AsEdit() override { return this; }
  // A multi-line box also moves its tab stops to every kEditTabStopDialogUnits of the new font.
  void SetFont(const FontHandle& font, bool redraw) override;
  // While the edit boxes' texts are held (CHeldEditTexts), the text is kept and handed to the
  // widget when the hold ends.
  void SetText(std::u16string_view text) override;
  std::u16string Text() const override;
  Size ClientSize() const override;
  void OnFocusLost() override;
  void ApplyDialogBackground(const std::optional<QColor>& colour) override;

  bool IsMultiLine() const override { return multiLine; }
  void ShowScrollBar(ScrollBar bar, bool show) override;
  void SetScrollRange(ScrollBar bar, int minimum, int maximum, bool redraw) override;
  ScrollBarState ScrollBarOf(ScrollBar bar) const override;
  // As the text document lays the character out, in the viewport of a multi-line box; in a
  // single-line box, its offset measured in the box's font from the start of the text.
  std::optional<Point> CharacterPosition(int index) const override;

  // From CHeldEditTexts: the hold ended.
  void HandOverKeptText();

 private:
  void ShowText(std::u16string_view text);
  ScrollBarState& StateOf(ScrollBar bar) { return bar == ScrollBar::Vertical ? vertical : horizontal; }
  void ApplyScrollBars();

  // The text as it was set, while the box shows it with long lines cut.
  struct WholeText {
    std::u16string text;
    // How many code units at its start the box shows as they are.
    std::size_t unchanged = 0;
  };

  CQtDialog& dialog;
  std::optional<WholeText> wholeText;
  // The last text set while the texts were held.
  std::optional<std::u16string> keptText;
  bool multiLine = false;
  bool readOnly = false;
  ScrollBarState vertical;
  ScrollBarState horizontal;
};

}  // namespace platform::ui
