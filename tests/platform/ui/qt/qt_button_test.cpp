/*
 * Checks that push, radio, check box and picture buttons answer input the way Windows controls do.
 * The tests drive buttons of the sample dialog through their Qt widgets or through window
 * messages, then compare the commands the fixture's handler recorded and the check states the
 * buttons report. The recording is not cleared within a test, so an expected list covers every
 * command since the test began.
 */
#include "platform/ui/qt/qt_button.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "tests/platform/ui/qt/qt_test_support.h"

namespace platform::ui::testing {
namespace {

// Click goes through Qt's own mouse handling of the child widget; tests that want the message
// route call SendMessage on the control instead.
class QtButtonTest : public QtDialogTest {
 protected:
  void Click(ControlId id) { QTest::mouseClick(ChildWidget(id), Qt::LeftButton); }
  // WM_COMMAND packs the control id into the low word of wParam and the notification code into the
  // high word, so a click on 210 comes out as {210, BN_CLICKED}. The order of arrival is kept.
  std::vector<std::pair<int, int>> Commands() const {
    std::vector<std::pair<int, int>> commands;
    for (const ReceivedMessage& message : handler.Notifications()) {
      commands.emplace_back(LoWord(message.wParam), HiWord(message.wParam));
    }
    return commands;
  }
};

TEST_F(QtButtonTest, AClickOnAnEnabledButtonIsAClickCommandAndADisabledOneIgnoresIt) {
  Click(210);
  // While disabled, the button must ignore both routes, the Qt click and the sent press and
  // release, so nothing is recorded until it is enabled again.
  Child(210)->Enable(false);
  EXPECT_FALSE(Child(210)->IsEnabled());
  Click(210);
  Child(210)->SendMessage(Message{WM_LBUTTONDOWN, MK_LBUTTON, MakeLParam(3, 3)});
  Child(210)->SendMessage(Message{WM_LBUTTONUP, 0, MakeLParam(3, 3)});
  Child(210)->Enable(true);
  // A press and release sent as messages is a click too, but only with both inside the button.
  Child(210)->SendMessage(Message{WM_LBUTTONDOWN, MK_LBUTTON, MakeLParam(3, 3)});
  Child(210)->SendMessage(Message{WM_LBUTTONUP, 0, MakeLParam(3, 3)});
  Child(210)->SendMessage(Message{WM_LBUTTONDOWN, MK_LBUTTON, MakeLParam(3, 3)});
  // Cast to 16 bits, -50 becomes 65486, which read back as a signed coordinate is -50 again, left
  // of the button. That release cancels the press, so of the five attempts only the first click
  // and the first message pair after re-enabling count.
  Child(210)->SendMessage(Message{WM_LBUTTONUP, 0, MakeLParam(static_cast<std::uint16_t>(-50), 3)});
  EXPECT_EQ(Commands(), (std::vector<std::pair<int, int>>{{210, BN_CLICKED}, {210, BN_CLICKED}}));
}

TEST_F(QtButtonTest, EnterOrSpaceOnTheFocusedPushButtonPressesIt) {
  ChildWidget(210)->setFocus();
  QTest::keyClick(ChildWidget(210), Qt::Key_Return);
  // The keypad's Enter is a different Qt key from Return and needs its own check.
  QTest::keyClick(ChildWidget(210), Qt::Key_Enter, Qt::KeypadModifier);
  QTest::keyClick(ChildWidget(210), Qt::Key_Space);
  Child(210)->Enable(false);
  QTest::keyClick(ChildWidget(210), Qt::Key_Return);
  EXPECT_EQ(Commands(), (std::vector<std::pair<int, int>>{{210, BN_CLICKED}, {210, BN_CLICKED}, {210, BN_CLICKED}}));
}

TEST_F(QtButtonTest, AutoRadioButtonsChangeWithinTheirGroupBeforeTheClickIsTold) {
  // 208 and 209 share a group and 213 belongs to another, so 213 must keep its check whatever
  // happens between the first two.
  Button(208)->SetCheck(CheckState::Checked);
  Button(213)->SetCheck(CheckState::Checked);
  std::vector<CheckState> seen;
  // The states are read inside the WM_COMMAND handler, because a handler that asks for the checked
  // button must already see the new one.
  handler.onMessage = [&](const Message& message) {
    if (message.code != WM_COMMAND) return;
    seen = {Button(208)->Check(), Button(209)->Check(), Button(213)->Check()};
  };
  Click(209);
  EXPECT_EQ(Commands(), (std::vector<std::pair<int, int>>{{209, BN_CLICKED}}));
  EXPECT_EQ(seen, (std::vector<CheckState>{CheckState::Unchecked, CheckState::Checked, CheckState::Checked}));

  // A checked radio button stays checked, and its click is still told.
  Click(209);
  EXPECT_EQ(Button(209)->Check(), CheckState::Checked);
  EXPECT_EQ(Commands().size(), 2u);
}

TEST_F(QtButtonTest, ArrowKeysMoveTheCheckWithTheFocusWithinTheGroup) {
  Button(208)->SetCheck(CheckState::Checked);
  Button(213)->SetCheck(CheckState::Checked);
  ChildWidget(208)->setFocus();
  QTest::keyClick(ChildWidget(208), Qt::Key_Right);
  EXPECT_TRUE(ChildWidget(209)->hasFocus());
  EXPECT_EQ(Button(208)->Check(), CheckState::Unchecked);
  EXPECT_EQ(Button(209)->Check(), CheckState::Checked);
  // Round the end of the group, never into the next one, and past a button that is disabled.
  QTest::keyClick(ChildWidget(209), Qt::Key_Down);
  EXPECT_TRUE(ChildWidget(208)->hasFocus());
  // With 209 disabled, Up from 208 finds no other button to go to in the group. Focus stays put
  // and no third command is recorded.
  Child(209)->Enable(false);
  QTest::keyClick(ChildWidget(208), Qt::Key_Up);
  EXPECT_TRUE(ChildWidget(208)->hasFocus());
  EXPECT_EQ(Button(213)->Check(), CheckState::Checked);
  EXPECT_EQ(Commands(), (std::vector<std::pair<int, int>>{{209, BN_CLICKED}, {208, BN_CLICKED}}));
}

TEST_F(QtButtonTest, SetCheckChangesOnlyTheOneButtonAndTellsNothing) {
  Button(208)->SetCheck(CheckState::Checked);
  // Unlike a click, SetCheck does not clear the neighbour, so 208 and 209 are both checked here.
  Button(209)->SetCheck(CheckState::Checked);
  EXPECT_EQ(Button(208)->Check(), CheckState::Checked);
  Button(208)->SetCheck(CheckState::Unchecked);
  EXPECT_EQ(Button(208)->Check(), CheckState::Unchecked);
  // 210 is a push button, which has no check state to keep, so the call leaves it Unchecked.
  Button(210)->SetCheck(CheckState::Checked);
  EXPECT_EQ(Button(210)->Check(), CheckState::Unchecked);
  EXPECT_TRUE(Commands().empty());
}

TEST_F(QtButtonTest, AutoCheckBoxTogglesAndLeavesTheThirdStateForChecked) {
  const struct {
    CheckState before;
    CheckState after;
  } cases[] = {{CheckState::Unchecked, CheckState::Checked},
               {CheckState::Checked, CheckState::Unchecked},
               {CheckState::Indeterminate, CheckState::Checked}};
  for (const auto& step : cases) {
    Button(231)->SetCheck(step.before);
    EXPECT_EQ(Button(231)->Check(), step.before);
    Click(231);
    EXPECT_EQ(Button(231)->Check(), step.after);
  }
  EXPECT_EQ(Commands().size(), 3u);
}

TEST_F(QtButtonTest, ABitmapButtonShowsItsPictureInsteadOfItsCaption) {
  // Pixels run row by row: in this 3 by 2 image the pixel at (2, 1) is entry 1 * 3 + 2 = 5, the
  // Rgb(9, 8, 7) tested below.
  Image cross{3, 2, {Rgb(4, 4, 4), Rgb(240, 240, 240), Rgb(4, 4, 4), Rgb(240, 240, 240), Rgb(4, 4, 4), Rgb(9, 8, 7)}};
  Button(230)->SetImage(cross);
  auto* button = static_cast<QPushButton*>(ChildWidget(230));
  EXPECT_EQ(Button(230)->ImageShown(), cross);
  // Only the Qt text is emptied; Text() still gives the caption, which must come back once the
  // image is removed.
  EXPECT_EQ(button->text(), QString());
  EXPECT_EQ(Child(230)->Text(), u"x");
  EXPECT_EQ(button->iconSize(), QSize(3, 2));
  const QImage shown = button->icon().pixmap(QSize(3, 2)).toImage();
  EXPECT_EQ(shown.pixelColor(0, 0), QColor(4, 4, 4));
  EXPECT_EQ(shown.pixelColor(2, 1), QColor(9, 8, 7));

  Button(230)->SetImage(std::nullopt);
  EXPECT_TRUE(button->icon().isNull());
  EXPECT_EQ(button->text(), QStringLiteral("x"));
  // Any other button shows a picture beside its caption.
  Button(210)->SetImage(cross);
  EXPECT_EQ(static_cast<QPushButton*>(ChildWidget(210))->text(), QStringLiteral("Help on Event"));
}

}  // namespace
}  // namespace platform::ui::testing
