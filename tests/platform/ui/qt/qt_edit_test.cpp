/*
 * Compares the platform's edit interface with the Qt widget behind it: a QLineEdit for the
 * single-line box and a QPlainTextEdit for the multi-line one. Text set through the interface must
 * come back unchanged even where the widget shows it differently or cuts it. Scroll bar state,
 * background colour and character positions are checked against what the widget displays.
 */
#include "platform/ui/qt/qt_edit.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>
#include <gtest/gtest.h>

#include "platform/ui/qt/qt_text.h"
#include "tests/platform/ui/qt/qt_test_support.h"

namespace platform::ui::testing {
namespace {

using QtEditTest = QtDialogTest;

TEST_F(QtEditTest, KeepsTheTextWithItsLineBreaks) {
  Child(203)->SetText(u"3 of 120");
  EXPECT_EQ(Child(203)->Text(), u"3 of 120");
  EXPECT_FALSE(Child(203)->AsEdit()->IsMultiLine());
  auto* position = static_cast<QLineEdit*>(ChildWidget(203));
  EXPECT_TRUE(position->isReadOnly());
  EXPECT_FALSE(position->hasFrame());

  // QPlainTextEdit gives its text back with plain LF breaks and ordinary spaces in place of
  // no-break ones, so CR LF and U+00A0 would be lost if Text() just read the widget. The empty
  // second line counts as a block, hence four.
  const std::u16string details = u"Event\r\n\r\nIncoming\u00a0event\r\nState";
  Child(206)->SetText(details);
  EXPECT_TRUE(Child(206)->AsEdit()->IsMultiLine());
  EXPECT_EQ(static_cast<QPlainTextEdit*>(ChildWidget(206))->document()->blockCount(), 4);
  EXPECT_EQ(Child(206)->Text(), details);
}

TEST_F(QtEditTest, ScrollBarsAreShownExactlyAsTold) {
  IEdit* edit = Child(206)->AsEdit();
  auto* box = static_cast<QPlainTextEdit*>(ChildWidget(206));
  EXPECT_TRUE(edit->ScrollBarOf(ScrollBar::Vertical).visible);
  EXPECT_EQ(box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  EXPECT_EQ(box->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

  edit->ShowScrollBar(ScrollBar::Vertical, false);
  EXPECT_FALSE(edit->ScrollBarOf(ScrollBar::Vertical).visible);
  EXPECT_EQ(box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

  // Read after the vertical bar was hidden, so the ranges below are chosen relative to the area
  // really left for text.
  const Size client = Child(206)->ClientSize();
  EXPECT_EQ(client, (Size{box->viewport()->width(), box->viewport()->height()}));
  // A range reaching 40 pixels past the client height turns the bar on without a ShowScrollBar
  // call; further down, a horizontal range of 5 fits the width and turns its bar off again.
  edit->SetScrollRange(ScrollBar::Vertical, 0, client.cy + 40, true);
  EXPECT_EQ(edit->ScrollBarOf(ScrollBar::Vertical), (ScrollBarState{true, 0, client.cy + 40}));
  EXPECT_EQ(box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  edit->SetScrollRange(ScrollBar::Horizontal, 0, client.cx + 10, true);
  EXPECT_EQ(box->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  edit->SetScrollRange(ScrollBar::Horizontal, 0, 5, true);
  EXPECT_FALSE(edit->ScrollBarOf(ScrollBar::Horizontal).visible);
  EXPECT_EQ(box->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

// Base is the palette role Qt fills text boxes with. Both kinds of box follow the dialog's colour,
// and clearing it brings back the application's window colour rather than the usual Base.
TEST_F(QtEditTest, AReadOnlyBoxIsPaintedWithTheDialogBackground) {
  dialog->SetBackgroundColour(Rgb(10, 20, 30));
  EXPECT_EQ(ChildWidget(203)->palette().color(QPalette::Base), QColor(10, 20, 30));
  EXPECT_EQ(ChildWidget(206)->palette().color(QPalette::Base), QColor(10, 20, 30));
  dialog->SetBackgroundColour(std::nullopt);
  EXPECT_EQ(ChildWidget(203)->palette().color(QPalette::Base), QApplication::palette().color(QPalette::Window));
}

// A line of a megabyte in the detail box: the box shows its start, and gives back every character.
TEST_F(QtEditTest, AReadOnlyBoxShowsTheStartOfAVeryLongLineAndKeepsTheWholeText) {
  // Five characters a round reach exactly 1,000,000 after 200,000 rounds.
  std::u16string line;
  while (line.size() < 1'000'000) line += u"Pump ";
  const std::u16string details = u"Pump started\r\n" + line + u"\r\nIncoming event";
  Child(206)->SetText(details);
  EXPECT_EQ(Child(206)->Text(), details);
  const QTextDocument* document = static_cast<QPlainTextEdit*>(ChildWidget(206))->document();
  ASSERT_EQ(document->blockCount(), 3);
  EXPECT_EQ(document->findBlockByNumber(0).text(), QStringLiteral("Pump started"));
  const QString shown = document->findBlockByNumber(1).text();
  // 4096 characters of the line plus one for the ellipsis.
  EXPECT_EQ(shown.size(), 4097);
  EXPECT_EQ(shown, ToQString(line.substr(0, 4096)) + QStringLiteral("\u2026"));
  EXPECT_EQ(document->findBlockByNumber(2).text(), QStringLiteral("Incoming event"));
  // Characters before the cut are where the box shows them; those past it are nowhere.
  EXPECT_TRUE(Child(206)->AsEdit()->CharacterPosition(20).has_value());
  // The second line starts at offset 14, after 12 characters and CR LF. Index 20 is therefore its
  // seventh character and is shown, while 20,000 lies 19,986 into the line, beyond the 4096 kept.
  EXPECT_FALSE(Child(206)->AsEdit()->CharacterPosition(20'000).has_value());

  // A short text after it is shown whole again.
  Child(206)->SetText(u"Event\r\nState");
  EXPECT_EQ(Child(206)->Text(), u"Event\r\nState");
  // Reads the same document object as before, so the cut line and its ellipsis must be gone from
  // it; its breaks are plain LF while Text() keeps CR LF.
  EXPECT_EQ(document->toPlainText(), QStringLiteral("Event\nState"));
}

}  // namespace
}  // namespace platform::ui::testing
