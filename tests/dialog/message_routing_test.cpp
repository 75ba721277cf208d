/*
 * Feeds window messages straight into the control and checks which ones it handles, with what
 * result and what effect. An empty optional means the control left the message alone; a value is
 * the result it answers with. Send() and Notify() deliver the messages, and the tests then look at
 * the backend's save requests, the host window's messages, the list, the text boxes or the focus.
 * Routing depends on both the sender's identifier and the notification code, so the tests pair a
 * right code with a wrong sender and the reverse.
 */
#include <gtest/gtest.h>

#include "interfaces/close_feature_command.h"
#include "interfaces/help_context.h"
#include "tests/support/control_fixture.h"

namespace orvo::test {
namespace {

using platform::ui::CommandMessage;
using platform::ui::LResult;
using platform::ui::Message;
using platform::ui::NotifyInfo;

class MessageRoutingTest : public CControlFixture {
 protected:
  std::optional<LResult> Send(const Message& message) { return control->HandleMessage(message); }
  // The message carries a pointer to the local NotifyInfo, so it has to be handled before this
  // method returns; it must not be queued. An item of -1 stands for a notification that names no
  // row or column.
  std::optional<LResult> Notify(platform::ui::ControlId from, int code, int item = -1) {
    NotifyInfo info;
    info.idFrom = from;
    info.code = code;
    info.item = item;
    Message message{platform::ui::WM_NOTIFY};
    message.notify = &info;
    return Send(message);
  }
  // Close commands the host's main window received.
  std::size_t CloseCommandsReceived() const {
    // The low word of wParam holds the command identifier, so the count ignores whatever the high
    // word carries.
    std::size_t count = 0;
    for (const Message& message : hostWindow->ReceivedMessages()) {
      if (message.code == platform::ui::WM_COMMAND && platform::ui::LoWord(message.wParam) == kCloseFeatureCommand) ++count;
    }
    return count;
  }
};

TEST_F(MessageRoutingTest, OnlyTheClickOfAButtonIsACommand) {
  backend.SetActiveTopLevelWindow(hostWindow);
  for (const int code : {platform::ui::BN_DOUBLECLICKED, platform::ui::BN_KILLFOCUS}) {
    EXPECT_EQ(Send(CommandMessage(kSaveButton, code)), std::nullopt);
    EXPECT_EQ(Send(CommandMessage(kCloseButton, code)), std::nullopt);
  }
  // Messages are pumped before counting, so that a close command still waiting in the queue would
  // show up and spoil the expected zero.
  Pump();
  EXPECT_TRUE(backend.SaveFileRequests().empty());
  EXPECT_EQ(CloseCommandsReceived(), 0u);

  EXPECT_EQ(Send(CommandMessage(kSaveButton, platform::ui::BN_CLICKED)), std::optional<LResult>(0));
  EXPECT_EQ(backend.SaveFileRequests().size(), 1u);
  EXPECT_EQ(Send(CommandMessage(kCloseButton, platform::ui::BN_CLICKED)), std::optional<LResult>(0));
  Pump();
  EXPECT_EQ(CloseCommandsReceived(), 1u);
}

TEST_F(MessageRoutingTest, ClicksOfOtherControlsAreNotHandled) {
  // The list includes 0 and the close command's own identifier: the control sends that command to
  // the host but does not accept it as a click.
  for (const platform::ui::ControlId id :
       {kEventList, kDetailsLabel, kPositionBox, kEventIdBox, kDetailBox, 0, platform::ui::ControlId{kCloseFeatureCommand}}) {
    EXPECT_EQ(Send(CommandMessage(id, platform::ui::BN_CLICKED)), std::nullopt) << id;
  }
}

TEST_F(MessageRoutingTest, HelpGoesToTheHostsHelpService) {
  CFakeHelpHost help;
  std::int32_t error = -1;
  ASSERT_EQ(control->AttachHelpHost(&help, &error), S_OK);
  EXPECT_TRUE(Send(Message{platform::ui::WM_HELP}).has_value());
  EXPECT_TRUE(Send(CommandMessage(kHelpButton, platform::ui::BN_CLICKED)).has_value());
  EXPECT_EQ(Send(CommandMessage(kHelpButton, platform::ui::BN_DOUBLECLICKED)), std::nullopt);
  // Two entries for three button or key messages: WM_HELP and the click each ask once, the double
  // click adds nothing.
  EXPECT_EQ(help.shown, (std::vector<std::int32_t>{kGeneralHelpContext, kGeneralHelpContext}));
  // The help host is a local object while the control belongs to the fixture and outlives it, so
  // it must be released before the test ends.
  ASSERT_EQ(control->ReleaseHelpHost(&error), S_OK);
}

TEST_F(MessageRoutingTest, AHeaderClickSortsOnlyWhenItComesFromTheHeader) {
  ASSERT_EQ(ConnectStandard(StandardReply(SampleEntries(3))).result, S_OK);
  ASSERT_EQ(ColumnTexts(kNumberColumn), (std::vector<std::u16string>{u"1", u"2", u"3"}));

  // The code and column are right but the sender is the list, so the order stays 1, 2, 3. The
  // header's own notifications arrive with identifier 0, and the first one on the ascending number
  // column turns it to 3, 2, 1.
  EXPECT_EQ(Notify(kEventList, platform::ui::HDN_ITEMCLICKW, kNumberColumn), std::nullopt);
  EXPECT_EQ(ColumnTexts(kNumberColumn), (std::vector<std::u16string>{u"1", u"2", u"3"}));

  EXPECT_EQ(Notify(0, platform::ui::HDN_ITEMCLICKW, kNumberColumn), std::optional<LResult>(0));
  EXPECT_EQ(ColumnTexts(kNumberColumn), (std::vector<std::u16string>{u"3", u"2", u"1"}));
}

TEST_F(MessageRoutingTest, ListNotificationsComeOnlyFromTheList) {
  ASSERT_EQ(ConnectStandard(StandardReply(SampleEntries(3))).result, S_OK);
  // Moving the mark does not update the position box by itself. The box changes when the list's
  // click is handled: the notification names no item, so the position comes from the mark, and
  // index 2 is shown as "3 of 3".
  List().SetSelectionMark(2);
  EXPECT_EQ(Notify(kDetailBox, platform::ui::NM_CLICK), std::nullopt);
  EXPECT_EQ(Notify(0, platform::ui::NM_CLICK), std::nullopt);
  EXPECT_EQ(TextOf(kPositionBox), u"1 of 3");
  EXPECT_EQ(Notify(kEventList, platform::ui::NM_CLICK), std::optional<LResult>(0));
  EXPECT_EQ(TextOf(kPositionBox), u"3 of 3");
}

TEST_F(MessageRoutingTest, TheDialogsOwnMessages) {
  EXPECT_EQ(Send(Message{platform::ui::WM_INITDIALOG}), std::optional<LResult>(1));
  EXPECT_EQ(Send(Message{platform::ui::WM_PAINT}), std::nullopt);
  EXPECT_EQ(Send(Message{platform::ui::WM_LBUTTONDBLCLK}), std::nullopt);
  // No rectangle is attached, so there is nothing to adjust and the message counts as not handled.
  Message sizingWithoutRectangle{platform::ui::WM_SIZING};
  EXPECT_EQ(Send(sizingWithoutRectangle), std::nullopt);

  EXPECT_EQ(Send(platform::ui::SizeMessage(700, 500)), std::optional<LResult>(0));
  // The width is 700 less 5 pixels on each side. For the height, 500 - 107 leaves 393, and three
  // fifths of that, 235.8, is cut to 235.
  EXPECT_EQ(dialog->FindChild(kEventList)->Placement(), platform::ui::Rect::FromXYWH(5, 18, 690, 235));
}

TEST_F(MessageRoutingTest, FocusReturnsToTheChildThatLastLostIt) {
  // No child has lost the focus yet, so the list, the first child, receives it.
  Send(Message{platform::ui::WM_SETFOCUS});
  EXPECT_TRUE(List().HasFocus());

  Edit(kDetailBox).SetFocus();
  // The kill-focus notification is what makes the control remember the detail box. Edit fields,
  // buttons and the list report the loss with different codes, and this test goes through all
  // three.
  Send(CommandMessage(kDetailBox, platform::ui::EN_KILLFOCUS));
  hostWindow->SetFocus();
  EXPECT_EQ(Send(Message{platform::ui::WM_SETFOCUS}), std::optional<LResult>(0));
  EXPECT_TRUE(Edit(kDetailBox).HasFocus());

  // A child that cannot take the focus any more hands it to the first one that can.
  Send(CommandMessage(kSaveButton, platform::ui::BN_KILLFOCUS));
  Send(Message{platform::ui::WM_SETFOCUS});
  EXPECT_TRUE(List().HasFocus());

  // Two losses in a row: the later one, from the radio button, decides where the focus returns.
  Notify(kEventList, platform::ui::NM_KILLFOCUS);
  Send(CommandMessage(kTextRadio, platform::ui::BN_KILLFOCUS));
  Send(Message{platform::ui::WM_SETFOCUS});
  EXPECT_TRUE(Button(kTextRadio).HasFocus());
}

TEST_F(MessageRoutingTest, FocusEnteringWithTheKeyboardTakesTheFirstOrTheLastChild) {
  using platform::ui::VK_DOWN;
  using platform::ui::VK_LEFT;
  using platform::ui::VK_RIGHT;
  using platform::ui::VK_SHIFT;
  using platform::ui::VK_TAB;
  using platform::ui::VK_UP;
  Edit(kDetailBox).SetFocus();
  // The detail box becomes the remembered child. The last two cases, Shift alone and no key, must
  // fall back to it, so the keyed entries before them may not replace it.
  Send(CommandMessage(kDetailBox, platform::ui::EN_KILLFOCUS));
  // The buttons are disabled until a reading: the last child that takes the focus is "Hex".
  struct Case {
    std::vector<int> held;
    platform::ui::ControlId focused;
  };
  const Case cases[] = {
      {{VK_SHIFT, VK_TAB}, kHexRadio}, {{VK_UP}, kHexRadio},  {{VK_LEFT}, kHexRadio},      {{VK_TAB}, kEventList},
      {{VK_DOWN}, kEventList},         {{VK_RIGHT}, kEventList}, {{VK_SHIFT}, kDetailBox}, {{}, kDetailBox},
  };
  for (const Case& c : cases) {
    for (int key : c.held) backend.SetKeyDown(key, true);
    // Takes the focus away from the child of the previous round; otherwise a leftover focus could
    // satisfy the check.
    hostWindow->SetFocus();
    Send(Message{platform::ui::WM_SETFOCUS});
    EXPECT_TRUE(dialog->FindChild(c.focused)->HasFocus()) << c.focused;
    // Keys stay down in the backend until released, so one left held would change the direction of
    // the next case.
    for (int key : c.held) backend.SetKeyDown(key, false);
  }
}

}  // namespace
}  // namespace orvo::test
