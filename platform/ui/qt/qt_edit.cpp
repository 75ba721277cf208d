/*
 * Puts one edit-box interface over two Qt widgets, a QLineEdit or a QPlainTextEdit, chosen once
 * from the template style; multiLine then decides which type the casts assume. A text passes from
 * SetText to ShowText, or waits in keptText while CHeldEditTexts holds and arrives later through
 * HandOverKeptText. Text answers from the first that applies: the kept text, the whole text behind
 * a cut display, or the widget. The widget can go while this object remains, so it is checked
 * before use.
 */
#include "platform/ui/qt/qt_edit.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <utility>

#include "platform/ui/edit_tab_stops.h"
#include "platform/ui/qt/qt_dialog.h"
#include "platform/ui/qt/qt_held_edit_texts.h"
#include "platform/ui/qt/qt_scroll_bar.h"
#include "platform/ui/qt/qt_shown_lines.h"
#include "platform/ui/qt/qt_text.h"

namespace platform::ui {
namespace {

QWidget* MakeEditWidget(QWidget* parent, const ChildTemplate& child) {
  const bool readOnly = (child.style & ES_READONLY) != 0;
  const bool framed = (child.style & WS_BORDER) != 0;
  if ((child.style & ES_MULTILINE) == 0) {
    auto* edit = new QLineEdit(parent);
    edit->setReadOnly(readOnly);
    edit->setFrame(framed);
    return edit;
  }
  auto* edit = new QPlainTextEdit(parent);
  edit->setVerticalScrollBar(new CScrollBar(Qt::Vertical, edit));
  edit->setHorizontalScrollBar(new CScrollBar(Qt::Horizontal, edit));
  edit->setReadOnly(readOnly);
  if (!framed) edit->setFrameShape(QFrame::NoFrame);
  const bool scrollsSideways = (child.style & (ES_AUTOHSCROLL | WS_HSCROLL)) != 0;
  edit->setLineWrapMode(scrollsSideways ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
  return edit;
}

// Each "\r\n" becomes one "\n", which the document holds as a single paragraph break; Text expands
// it again, and CharacterPosition takes one off for each pair.
QString ToEditText(QString shown) {
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return shown;
}

Qt::ScrollBarPolicy PolicyOf(const ScrollBarState& state) {
  return state.visible ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
}

}  // namespace

CQtEdit::CQtEdit(CQtDialog& owner, QWidget* parent, const ChildTemplate& child)
    : CQtWindow(MakeEditWidget(parent, child), child.id),
      dialog(owner),
      multiLine((child.style & ES_MULTILINE) != 0),
      readOnly((child.style & ES_READONLY) != 0) {
  vertical.visible = (child.style & WS_VSCROLL) != 0;
  horizontal.visible = (child.style & WS_HSCROLL) != 0;
  // Needed even when neither style is set: Qt's default policy shows a bar as needed, while these
  // boxes keep it off until asked.
  ApplyScrollBars();
  SetText(child.caption);
}

void CQtEdit::SetFont(const FontHandle& font, bool redraw) {
  CQtWindow::SetFont(font, redraw);
  if (IsGone() || !multiLine) return;
  const int averageWidth = DialogBaseUnitsOf(font).cx;
  static_cast<QPlainTextEdit*>(Widget())->setTabStopDistance(EditTabStopPixels(averageWidth));
}

// The hold's list has plain pointers, so a box that goes before the hold ends must leave it, or
// the hand-over would reach a destroyed object.
CQtEdit::~CQtEdit() { CHeldEditTexts::Forget(*this); }

void CQtEdit::SetText(std::u16string_view text) {
  if (!Widget()) return;
  if (CHeldEditTexts::IsHeld()) {
    keptText = std::u16string(text);
    CHeldEditTexts::Keep(*this);
    return;
  }
  // With no hold in force, an older kept text is out of date; dropping it makes a later
  // HandOverKeptText return early instead of overwriting this one.
  keptText.reset();
  ShowText(text);
}

void CQtEdit::HandOverKeptText() {
  if (!keptText || !Widget()) return;
  const std::u16string text = *std::exchange(keptText, std::nullopt);
  ShowText(text);
}

void CQtEdit::ShowText(std::u16string_view text) {
  QWidget* widget = Widget();
  if (multiLine) {
    // A box the user cannot edit shows the start of a line too long to lay out, and keeps the
    // whole text for whoever reads it back.
    wholeText.reset();
    // An editable box is not cut, since Text reads its content from the document and the cut part
    // would be lost.
    std::optional<ShownLines> shown = readOnly ? CutLongLines(text) : std::nullopt;
    if (shown) {
      wholeText = WholeText{std::u16string(text), shown->unchanged};
      static_cast<QPlainTextEdit*>(widget)->setPlainText(ToEditText(std::move(shown->text)));
    } else {
      static_cast<QPlainTextEdit*>(widget)->setPlainText(ToEditText(ToQString(text)));
    }
  } else {
    static_cast<QLineEdit*>(widget)->setText(ToQString(text));
  }
}

std::u16string CQtEdit::Text() const {
  const QWidget* widget = Widget();
  if (!widget) return std::u16string();
  // Checked before wholeText, which during a hold may still belong to the text shown earlier.
  if (keptText) return *keptText;
  if (!multiLine) return ToU16(static_cast<const QLineEdit*>(widget)->text());
  if (wholeText) return wholeText->text;
  // The raw text keeps every character as set; only the paragraph breaks need translating.
  QString text = static_cast<const QPlainTextEdit*>(widget)->document()->toRawText();
  text.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
  return ToU16(text);
}

Size CQtEdit::ClientSize() const {
  const QWidget* widget = Widget();
  if (!widget || !multiLine) return CQtWindow::ClientSize();
  const QSize size = static_cast<const QPlainTextEdit*>(widget)->viewport()->size();
  return Size{size.width(), size.height()};
}

void CQtEdit::OnFocusLost() { dialog.SendMessage(CommandMessage(Id(), EN_KILLFOCUS)); }

void CQtEdit::ApplyDialogBackground(const std::optional<QColor>& colour) {
  QWidget* widget = Widget();
  if (!widget || !readOnly) return;
  // A read-only box is painted like the dialog's static texts, not like an input field.
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Base, colour.value_or(QApplication::palette().color(QPalette::Window)));
  widget->setPalette(palette);
}

void CQtEdit::ShowScrollBar(ScrollBar bar, bool show) {
  if (IsGone()) return;
  StateOf(bar).visible = show;
  ApplyScrollBars();
}

void CQtEdit::SetScrollRange(ScrollBar bar, int minimum, int maximum, bool redraw) {
  if (IsGone()) return;
  const Size client = ClientSize();
  ScrollBarState& state = StateOf(bar);
  state.minimum = minimum;
  state.maximum = maximum;
  // The comparison is strict: in a box 200 pixels high, a range of 0 to 200 hides the vertical bar
  // and 0 to 201 shows it.
  state.visible = maximum - minimum > (bar == ScrollBar::Vertical ? client.cy : client.cx);
  ApplyScrollBars();
  if (redraw) Widget()->update();
}

ScrollBarState CQtEdit::ScrollBarOf(ScrollBar bar) const {
  if (IsGone()) return ScrollBarState{};
  return bar == ScrollBar::Vertical ? vertical : horizontal;
}

std::optional<Point> CQtEdit::CharacterPosition(int index) const {
  // A kept text is not laid out yet.
  if (keptText) return std::nullopt;
  const std::u16string text = Text();
  const QWidget* widget = Widget();
  // An index equal to the length is refused too, so a text of three code units has positions for 0
  // to 2 only.
  if (!widget || index < 0 || static_cast<std::size_t>(index) >= text.size()) return std::nullopt;
  const QString before = ToQString(std::u16string_view(text).substr(0, static_cast<std::size_t>(index)));
  if (!multiLine) return Point{QFontMetrics(widget->font()).horizontalAdvance(before), 0};
  // Past the cut of a long line the character is not laid out.
  if (wholeText && static_cast<std::size_t>(index) >= wholeText->unchanged) return std::nullopt;
  // The document holds each line break as one character.
  QTextCursor cursor(static_cast<const QPlainTextEdit*>(widget)->document());
  // For index 6 in "ab\r\ncde", the text before it has 6 code units and one pair, giving document
  // position 5, the "e".
  cursor.setPosition(static_cast<int>(before.size() - before.count(QStringLiteral("\r\n"))));
  const QRect caret = static_cast<const QPlainTextEdit*>(widget)->cursorRect(cursor);
  return Point{caret.left(), caret.top()};
}

void CQtEdit::ApplyScrollBars() {
  QWidget* widget = Widget();
  // A single-line box has no bars to set, yet its two states still record what was asked, and
  // ScrollBarOf returns them.
  if (!widget || !multiLine) return;
  auto* edit = static_cast<QPlainTextEdit*>(widget);
  edit->setVerticalScrollBarPolicy(PolicyOf(vertical));
  edit->setHorizontalScrollBarPolicy(PolicyOf(horizontal));
}

}  // namespace platform::ui
