/*
 * Checks the single-line box 203 and the multi-line box 206 of the sample dialog, each through the
 * edit interface and through the Qt widget behind it. Text has to come back exactly as it was set,
 * scroll bars follow what they are told, and the boxes take on the dialog's background.
 */
#include "platform/ui/qt/qt_edit.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <gtest/gtest.h>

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

  // The empty line and the non-breaking space are there because both are easily lost:
  // QPlainTextEdit's plain text turns U+00A0 into an ordinary space. Split at CR LF this gives
  // "Event", an empty line, the third line and "State", hence four blocks.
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

  // Taken after the vertical bar was hidden, as the client area is the viewport and its width
  // depends on the bars shown.
  const Size client = Child(206)->ClientSize();
  EXPECT_EQ(client, (Size{box->viewport()->width(), box->viewport()->height()}));
  // Setting a range also decides visibility: one reaching 40 past the client height shows the bar
  // again, although it was just hidden.
  edit->SetScrollRange(ScrollBar::Vertical, 0, client.cy + 40, true);
  EXPECT_EQ(edit->ScrollBarOf(ScrollBar::Vertical), (ScrollBarState{true, 0, client.cy + 40}));
  EXPECT_EQ(box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  edit->SetScrollRange(ScrollBar::Horizontal, 0, client.cx + 10, true);
  EXPECT_EQ(box->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  // A range of 0 to 5 fits into the client width, so the bar goes away.
  edit->SetScrollRange(ScrollBar::Horizontal, 0, 5, true);
  EXPECT_FALSE(edit->ScrollBarOf(ScrollBar::Horizontal).visible);
  EXPECT_EQ(box->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

TEST_F(QtEditTest, AReadOnlyBoxIsPaintedWithTheDialogBackground) {
  dialog->SetBackgroundColour(Rgb(10, 20, 30));
  // Base is the colour Qt fills an edit box with; the dialog's background has to replace it there.
  EXPECT_EQ(ChildWidget(203)->palette().color(QPalette::Base), QColor(10, 20, 30));
  EXPECT_EQ(ChildWidget(206)->palette().color(QPalette::Base), QColor(10, 20, 30));
  dialog->SetBackgroundColour(std::nullopt);
  // With no colour set, a read-only box gets the window colour and not the usual Base of an
  // editable field.
  EXPECT_EQ(ChildWidget(203)->palette().color(QPalette::Base), QApplication::palette().color(QPalette::Window));
}

}  // namespace
}  // namespace platform::ui::testing
