/*
 * Checks that texts set on edit boxes during a CHeldEditTexts hold can be read back at once, while
 * the widgets keep what they showed until the outermost hold ends. Each test compares what the box
 * reports through Text() with what the Qt widget shows through Shown().
 */
#include "platform/ui/qt/qt_held_edit_texts.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

#include <optional>

#include "tests/platform/ui/qt/qt_test_support.h"

namespace platform::ui::testing {
namespace {

using QtHeldEditTextsTest = QtDialogTest;

// Reads the widget itself, past the box's Text(). A multi-line box gives "\n" where Text() gives
// "\r\n".
QString Shown(QWidget* box) {
  if (auto* line = qobject_cast<QLineEdit*>(box)) return line->text();
  return static_cast<QPlainTextEdit*>(box)->toPlainText();
}

TEST_F(QtHeldEditTextsTest, BoxesReadTheirTextsAtOnceAndShowOnlyTheLastWhenTheHoldEnds) {
  Child(203)->SetText(u"1 of 3");
  Child(206)->SetText(u"First\r\nrow");
  {
    const CHeldEditTexts held;
    {
      const CHeldEditTexts nested;
      Child(203)->SetText(u"2 of 3");
      Child(206)->SetText(u"Second\r\nrow");
    }
    // An inner hold's end is not the end of the hold.
    EXPECT_EQ(Shown(ChildWidget(206)), QStringLiteral("First\nrow"));
    Child(203)->SetText(u"3 of 3");
    Child(206)->SetText(u"Third\r\nrow");
    EXPECT_EQ(Child(203)->Text(), u"3 of 3");
    EXPECT_EQ(Child(206)->Text(), u"Third\r\nrow");
    EXPECT_EQ(Shown(ChildWidget(203)), QStringLiteral("1 of 3"));
    EXPECT_EQ(Shown(ChildWidget(206)), QStringLiteral("First\nrow"));
    // The held text is not laid out in the widget yet, so a character has no position to report.
    EXPECT_EQ(Child(206)->AsEdit()->CharacterPosition(1), std::nullopt);
  }
  EXPECT_EQ(Shown(ChildWidget(203)), QStringLiteral("3 of 3"));
  EXPECT_EQ(Shown(ChildWidget(206)), QStringLiteral("Third\nrow"));
  EXPECT_EQ(Child(206)->Text(), u"Third\r\nrow");
  EXPECT_TRUE(Child(206)->AsEdit()->CharacterPosition(1).has_value());
  // Without a hold a text goes to the widget at once.
  Child(206)->SetText(u"Fourth");
  EXPECT_EQ(Shown(ChildWidget(206)), QStringLiteral("Fourth"));
}

TEST_F(QtHeldEditTextsTest, ABoxDestroyedDuringTheHoldIsLeftOut) {
  {
    const CHeldEditTexts held;
    Child(206)->SetText(u"Kept");
    // Destroys the box while its text is still held, so the hold ends with no widget left to
    // receive it.
    dialog.reset();
  }
  // A new dialog's boxes take texts as before.
  SetUp();
  Child(206)->SetText(u"Shown");
  EXPECT_EQ(Shown(ChildWidget(206)), QStringLiteral("Shown"));
}

}  // namespace
}  // namespace platform::ui::testing
