/*
 * Checks how headless buttons react to clicks and to state set by code, for radio buttons, check
 * boxes and push buttons. The fixture builds a dialog from SampleTemplate and attaches a recording
 * handler, so a test can compare the button's state with the WM_COMMAND messages the dialog's
 * handler received. ClickChild goes through the dialog and reports whether the click was accepted,
 * while SendMessage hands single mouse messages straight to a button.
 */
#include "platform/ui/headless/headless_button.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "platform/ui/headless/headless_backend.h"
#include "tests/platform/ui/headless/headless_test_support.h"

namespace platform::ui {
namespace {

using testing::CRecordingHandler;
using testing::SampleTemplate;

class HeadlessButtonTest : public ::testing::Test {
 protected:
  HeadlessButtonTest() : dialog(backend.CreateHeadlessDialog(SampleTemplate(), nullptr)) {
    dialog->SetMessageHandler(&handler);
  }

  CheckState CheckOf(ControlId id) const { return dialog->FindButton(id)->Check(); }

  // WM_COMMAND carries the notification code in the high word of wParam and the control id in the
  // low word. Codes other than BN_CLICKED are skipped.
  std::vector<ControlId> ClickedIds() const {
    std::vector<ControlId> ids;
    for (const auto& seen : handler.OfCode(WM_COMMAND)) {
      if (HiWord(seen.message.wParam) == BN_CLICKED) ids.push_back(LoWord(seen.message.wParam));
    }
    return ids;
  }

  // Members are destroyed in reverse order, so the dialog goes first, while the backend that made
  // it and the handler it points to still exist.
  CHeadlessBackend backend;
  CRecordingHandler handler;
  std::unique_ptr<CHeadlessDialog> dialog;
};

TEST_F(HeadlessButtonTest, RadioClickChecksItselfAndClearsOnlyItsGroup) {
  struct Case {
    ControlId clicked;
    CheckState radio31, radio32, radio41;
  };
  // 31 and 32 form the group after label 30; 41 is alone in the group after label 40.
  const Case cases[] = {
      {31, CheckState::Checked, CheckState::Unchecked, CheckState::Checked},
      {32, CheckState::Unchecked, CheckState::Checked, CheckState::Checked},
      {41, CheckState::Checked, CheckState::Checked, CheckState::Checked},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clicked);
    // SetCheck does not clear the rest of a group, so each case can start with the three radios
    // checked. A click on 32 then clears 31 and leaves 41, and a click on 41 clears nothing.
    for (ControlId id : {31, 32, 41}) dialog->FindButton(id)->SetCheck(CheckState::Checked);
    ASSERT_TRUE(dialog->ClickChild(c.clicked));
    EXPECT_EQ(CheckOf(31), c.radio31);
    EXPECT_EQ(CheckOf(32), c.radio32);
    EXPECT_EQ(CheckOf(41), c.radio41);
  }
}

TEST_F(HeadlessButtonTest, SetCheckOnARadioLeavesTheOthersAlone) {
  dialog->FindButton(31)->SetCheck(CheckState::Checked);
  dialog->FindButton(32)->SetCheck(CheckState::Checked);
  EXPECT_EQ(CheckOf(31), CheckState::Checked);
  // Setting the state from code is silent: the handler hears only of clicks, not of SetCheck.
  EXPECT_TRUE(handler.messages.empty());
}

TEST_F(HeadlessButtonTest, CheckBoxClickToggles) {
  struct Case {
    CheckState before, after;
  };
  // A click never leads to Indeterminate here. From that state it goes to Checked, as it does from
  // Unchecked.
  const Case cases[] = {
      {CheckState::Unchecked, CheckState::Checked},
      {CheckState::Checked, CheckState::Unchecked},
      {CheckState::Indeterminate, CheckState::Checked},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.before));
    dialog->FindButton(42)->SetCheck(c.before);
    ASSERT_TRUE(dialog->ClickChild(42));
    EXPECT_EQ(CheckOf(42), c.after);
  }
}

TEST_F(HeadlessButtonTest, HandlerHearsTheClickAfterTheStateChanged) {
  // The starting value is one this click cannot produce, so the check below also fails if the
  // handler never ran.
  CheckState seenByHandler = CheckState::Indeterminate;
  handler.reply = [&](const Message& message) -> std::optional<LResult> {
    if (message.code == WM_COMMAND) seenByHandler = CheckOf(42);
    // Returning nullopt declines the message, so the handler only observes.
    return std::nullopt;
  };
  dialog->ClickChild(42);
  EXPECT_EQ(seenByHandler, CheckState::Checked);
  EXPECT_EQ(ClickedIds(), std::vector<ControlId>{42});
  EXPECT_TRUE(dialog->FindButton(42)->HasFocus());
}

TEST_F(HeadlessButtonTest, PushButtonsHaveNoCheckStateButShowAnImage) {
  CHeadlessButton* button = dialog->FindButton(43);
  // The call is accepted but has no effect on a push button, whose state reads as Unchecked.
  button->SetCheck(CheckState::Checked);
  EXPECT_EQ(button->Check(), CheckState::Unchecked);

  const Image cross{2, 1, {Rgb(4, 4, 4), Rgb(240, 240, 240)}};
  button->SetImage(cross);
  EXPECT_EQ(button->ImageShown(), cross);
  button->SetImage(std::nullopt);
  EXPECT_EQ(button->ImageShown(), std::nullopt);

  ASSERT_TRUE(dialog->ClickChild(43));
  EXPECT_EQ(ClickedIds(), std::vector<ControlId>{43});
}

TEST_F(HeadlessButtonTest, NoInputReachesADisabledHiddenOrDisabledDialogsButton) {
  struct Case {
    const char* name;
    std::function<void(CHeadlessDialog&)> prepare;
  };
  const Case cases[] = {
      {"disabled button", [](CHeadlessDialog& d) { d.FindButton(42)->Enable(false); }},
      {"hidden button", [](CHeadlessDialog& d) { d.FindButton(42)->Show(false); }},
      {"disabled dialog", [](CHeadlessDialog& d) { d.Enable(false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets its own dialog because prepare leaves it disabled or hidden. The handler is
    // attached before prepare, so the last check also shows that disabling and hiding send it
    // nothing.
    auto fresh = backend.CreateHeadlessDialog(SampleTemplate(), nullptr);
    CRecordingHandler seen;
    fresh->SetMessageHandler(&seen);
    c.prepare(*fresh);
    EXPECT_FALSE(fresh->ClickChild(42));
    EXPECT_EQ(fresh->FindButton(42)->Check(), CheckState::Unchecked);
    EXPECT_TRUE(seen.messages.empty());
  }
}

TEST_F(HeadlessButtonTest, SentPressIsIgnoredWhenDisabledAndReleaseOutsideIsNoClick) {
  CHeadlessButton* button = dialog->FindButton(33);
  button->Enable(false);
  // SendMessage skips the refusal that ClickChild gives, so the button itself has to ignore the
  // press while disabled.
  button->SendMessage(LeftButtonDownMessage(Point{2, 2}));
  button->SendMessage(Message{WM_LBUTTONUP, 0, MakeLParam(2, 2)});
  EXPECT_TRUE(ClickedIds().empty());

  button->Enable(true);
  button->SendMessage(LeftButtonDownMessage(Point{2, 2}));
  // The x of 500 lies outside the button. A click needs both press and release inside it, and this
  // release also ends the press.
  button->SendMessage(Message{WM_LBUTTONUP, 0, MakeLParam(500, 2)});
  EXPECT_TRUE(ClickedIds().empty());

  // A release without a press first is no click either.
  button->SendMessage(Message{WM_LBUTTONUP, 0, MakeLParam(2, 2)});
  // Had the release outside left the button pressed, this release at (2, 2) would have completed a
  // click.
  EXPECT_TRUE(ClickedIds().empty());
}

}  // namespace
}  // namespace platform::ui
