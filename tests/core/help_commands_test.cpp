/*
 * Drives a dialog control's help and close commands through its buttons, F1 and its automation
 * calls, while a fake help service records the topics it is asked for. The service and the feature
 * connection are set up separately, so a test may have one without the other. Reference counts
 * show who still holds a service. Much turns on how a service fails: a raised component error
 * costs the control both service and feature host, whereas another exception or a failing result
 * leaves both in place.
 */
#include <gtest/gtest.h>

#include "interfaces/close_feature_command.h"
#include "interfaces/dialog_control_ids.h"
#include "interfaces/help_context.h"
#include "platform/ui/headless/headless_dialog.h"
#include "tests/core/connected_control_fixture.h"

namespace orvo {
namespace {

using test::CFakeHelpHost;
using test::kHostFailure;

class HelpCommandsTest : public test::ConnectedControlTest {
 protected:
    void Attach(CFakeHelpHost& help) {
    // Starts at -1, as in the tests below, so that a 0 proves the call wrote it.
    std::int32_t error = -1;
    EXPECT_EQ(control->AttachHelpHost(&help, &error), S_OK);
    EXPECT_EQ(error, 0);
  }
  // The reply pairs names and values by position, and the suffix _0 marks the fields of the first
  // event. It must be in place before Connect; pumping afterwards delivers what was posted, so the
  // tests find the event listed. An empty eventId gives an event with a text but no number.
  void ConnectWithEventId(std::u16string eventId) {
    host.replies[u"Diagnostic"] = {{u"Count", u"EventShort_0", u"EventID_0", u"EventHex_0"},
                                   {u"1", u"Watchdog armed", std::move(eventId), u"4302FE01C40100000A3B0000"}};
    Connect(host, {u"DiagnosticLanguage", u"Diagnostic"});
    backend.PumpMessages();
  }

  // Outlives the control's release at the end of each test.
  CFakeHelpHost help;
};

TEST_F(HelpCommandsTest, HelpWithoutAServiceDoesNothing) {
  EXPECT_TRUE(dialog->PressF1());
  std::int32_t error = -1;
  EXPECT_EQ(control->ShowFeatureHelp(&error), S_OK);
  EXPECT_EQ(error, 0);
  EXPECT_TRUE(backend.MessageBoxes().empty());
}

TEST_F(HelpCommandsTest, AttachingASecondServiceGivesUpTheFirst) {
  CFakeHelpHost first;
  CFakeHelpHost second;
  EXPECT_FALSE(IsEnabled(control_ids::kHelpButton));
  Attach(first);
  EXPECT_TRUE(IsEnabled(control_ids::kHelpButton));
  Attach(second);
  // The fake counts one reference of its own, so 2 means the control holds it and 1 that it has
  // let go.
  EXPECT_EQ(first.references, 1u);
  EXPECT_EQ(second.references, 2u);
  EXPECT_TRUE(IsEnabled(control_ids::kHelpButton));
  ASSERT_TRUE(dialog->ClickChild(control_ids::kHelpButton));
  EXPECT_EQ(second.shown, std::vector<std::int32_t>{kGeneralHelpContext});
  EXPECT_TRUE(first.shown.empty());

  std::int32_t error = -1;
  // Unlike the fixture's help, second is destroyed with the test body, so the control must give it
  // up before then.
  EXPECT_EQ(control->ReleaseHelpHost(&error), S_OK);
  EXPECT_EQ(error, 0);
  EXPECT_EQ(second.references, 1u);
  EXPECT_FALSE(IsEnabled(control_ids::kHelpButton));
}

// No service at all: whatever was held is given up and the Help button ends disabled, also when
// it had been left enabled without a service.
TEST_F(HelpCommandsTest, AttachingNoServiceDisablesTheHelpButton) {
  // The second pass needs a button enabled with no service behind it. CloseFeature brings this
  // about, since it drops the service but leaves the button as it was. An attach that disabled the
  // button just when it had something to release would fail there.
  for (const bool heldBefore : {true, false}) {
    SCOPED_TRACE(heldBefore ? "a service was held" : "the button was enabled without a service");
    CFakeHelpHost earlier;
    Attach(earlier);
    if (!heldBefore) {
      ConnectWithEventId(u"4302");
      control->CloseFeature(0);
      host.registered.clear();
      ASSERT_FALSE(control->helpService);
    }
    ASSERT_TRUE(IsEnabled(control_ids::kHelpButton));
    std::int32_t error = -1;
    EXPECT_EQ(control->AttachHelpHost(nullptr, &error), S_OK);
    EXPECT_EQ(error, 0);
    EXPECT_FALSE(control->helpService);
    EXPECT_EQ(earlier.references, 1u);
    EXPECT_FALSE(IsEnabled(control_ids::kHelpButton));
    ASSERT_TRUE(dialog->PressF1());
    EXPECT_TRUE(earlier.shown.empty());
    EXPECT_TRUE(backend.MessageBoxes().empty());
  }
}

TEST_F(HelpCommandsTest, ReleasingWithNothingAttachedLeavesTheButtonAlone) {
  Attach(help);
  std::int32_t error = -1;
  control->ReleaseHelpHost(&error);
  // The first release disabled the button, so it is enabled by hand here: a second release that
  // disabled it again would show.
  dialog->Child(control_ids::kHelpButton)->Enable(true);
  EXPECT_EQ(control->ReleaseHelpHost(&error), S_OK);
  EXPECT_EQ(error, 0);
  EXPECT_TRUE(IsEnabled(control_ids::kHelpButton));
}

// The topic is 200000 plus a number taken from the event ID, though not the whole ID: 216386 -
// 200000 = 16386, which is 0x4002, while 0x4302 is 17154. The digit 3 does not reach the topic
// number.
TEST_F(HelpCommandsTest, HelpOnEventAsksForTheEventsTopic) {
  Attach(help);
  ConnectWithEventId(u"4302");
  EXPECT_EQ(dialog->Child(control_ids::kEventIdBox)->Text(), u"16# 4302");
  ASSERT_TRUE(dialog->ClickChild(control_ids::kEventHelpButton));
  ASSERT_TRUE(dialog->PressF1());
  std::int32_t error = -1;
  control->ShowFeatureHelp(&error);
  // F1 and the host's request show the general topic, not the event's.
  EXPECT_EQ(help.shown, (std::vector<std::int32_t>{216386, kGeneralHelpContext, kGeneralHelpContext}));
}

TEST_F(HelpCommandsTest, HelpOnEventWithoutAnIdShowsTheBaseTopic) {
  Attach(help);
  ConnectWithEventId(u"");
  EXPECT_EQ(dialog->Child(control_ids::kEventIdBox)->Text(), u"");
  // The mark separates this case from the next test: an event is chosen and merely lacks an ID, so
  // nothing is added to the base of 200000.
  ASSERT_GE(dialog->Child(control_ids::kEventList)->AsListView()->SelectionMark(), 0);
  ASSERT_TRUE(dialog->ClickChild(control_ids::kEventHelpButton));
  EXPECT_EQ(help.shown, std::vector<std::int32_t>{200000});
}

TEST_F(HelpCommandsTest, HelpOnEventWithoutASelectionMarkDoesNothing) {
  Attach(help);
  ConnectWithEventId(u"4302");
  List().SetSelectionMark(-1);
  // The button stays enabled without a mark, so the handler itself has to turn the click away.
  ASSERT_TRUE(IsEnabled(control_ids::kEventHelpButton));
  ASSERT_TRUE(dialog->ClickChild(control_ids::kEventHelpButton));
  EXPECT_TRUE(help.shown.empty());
}

TEST_F(HelpCommandsTest, AServiceThatRaisesTheComponentErrorIsTheLossOfTheHost) {
  // The Help button and Help on Event.
  for (const platform::ui::ControlId button : {control_ids::kHelpButton, control_ids::kEventHelpButton}) {
    CFakeHelpHost failing;
    Attach(failing);
    ConnectWithEventId(u"4302");
    failing.raiseComponentError = kHostFailure;
    // Boxes from the first pass are still recorded, so the check below is for one more.
    const std::size_t boxes = backend.MessageBoxes().size();
    ASSERT_TRUE(dialog->ClickChild(button));
    EXPECT_FALSE(control->featureHost) << button;
    EXPECT_FALSE(control->helpService) << button;
    EXPECT_EQ(failing.references, 1u) << button;
    EXPECT_EQ(RowCount(), 0) << button;
    ASSERT_EQ(backend.MessageBoxes().size(), boxes + 1) << button;
    EXPECT_EQ(backend.MessageBoxes().back().style, 0x1010u);
    // The Help button keeps its state; it now does nothing.
    EXPECT_TRUE(IsEnabled(control_ids::kHelpButton));
    ASSERT_TRUE(dialog->ClickChild(control_ids::kHelpButton));
    // The one entry comes from the click that raised; the second click no longer reaches the fake.
    EXPECT_EQ(failing.shown.size(), 1u) << button;
    EXPECT_EQ(backend.MessageBoxes().size(), boxes + 1) << button;
  }
}

TEST_F(HelpCommandsTest, AnyOtherFailureOfTheServiceIsNotTheLossOfTheHost) {
  Attach(help);
  ConnectWithEventId(u"4302");
  help.throwOther = true;
  ASSERT_TRUE(dialog->ClickChild(control_ids::kHelpButton));
  ASSERT_TRUE(dialog->ClickChild(control_ids::kEventHelpButton));
  std::int32_t error = -1;
  // The clicks swallow the exception, but the host's request has a caller to tell: S_FALSE with
  // error 1. A raised component error gives S_FALSE with error 0 instead.
  EXPECT_EQ(control->ShowFeatureHelp(&error), S_FALSE);
  EXPECT_EQ(error, 1);
  EXPECT_EQ(help.shown, (std::vector<std::int32_t>{kGeneralHelpContext, 216386, kGeneralHelpContext}));
  EXPECT_TRUE(backend.MessageBoxes().empty());
  EXPECT_TRUE(control->featureHost);
  EXPECT_TRUE(control->helpService);
  EXPECT_EQ(RowCount(), 1);
}

// A service that reports through its result that it could not show the topic goes unnoticed:
// the host is still there, and the user still has the list and the help.
TEST_F(HelpCommandsTest, AFailingResultOfTheServiceGoesUnnoticed) {
  Attach(help);
  ConnectWithEventId(u"4302");
  help.failWith = kHostFailure;
  ASSERT_TRUE(dialog->ClickChild(control_ids::kHelpButton));
  ASSERT_TRUE(dialog->ClickChild(control_ids::kEventHelpButton));
  ASSERT_TRUE(dialog->PressF1());
  std::int32_t error = -1;
  EXPECT_EQ(control->ShowFeatureHelp(&error), S_OK);
  EXPECT_EQ(error, 0);
  EXPECT_EQ(help.shown, (std::vector<std::int32_t>{kGeneralHelpContext, 216386, kGeneralHelpContext, kGeneralHelpContext}));
  EXPECT_TRUE(backend.MessageBoxes().empty());
  EXPECT_TRUE(control->featureHost);
  EXPECT_TRUE(control->helpService);
  EXPECT_EQ(RowCount(), 1);
  EXPECT_TRUE(IsEnabled(control_ids::kHelpButton));
}

TEST_F(HelpCommandsTest, TheHostsHelpRequestRaisingReportsIt) {
  Attach(help);
  help.raiseComponentError = kHostFailure;
  std::int32_t error = -1;
  EXPECT_EQ(control->ShowFeatureHelp(&error), S_FALSE);
  EXPECT_EQ(error, 0);
  EXPECT_FALSE(control->helpService);
  // The loss is reported to the user even though no feature was connected in this test.
  EXPECT_EQ(backend.MessageBoxes().size(), 1u);
}

TEST_F(HelpCommandsTest, AfterCloseFeatureTheHelpButtonKeepsItsState) {
  Attach(help);
  ConnectWithEventId(u"4302");
  control->CloseFeature(0);
  host.registered.clear();
  EXPECT_TRUE(IsEnabled(control_ids::kHelpButton));
  EXPECT_EQ(help.references, 1u);
  ASSERT_TRUE(dialog->ClickChild(control_ids::kHelpButton));
  EXPECT_TRUE(help.shown.empty());
  EXPECT_TRUE(backend.MessageBoxes().empty());
}

TEST_F(HelpCommandsTest, TheCloseButtonPostsTheCloseCommandToTheMainWindow) {
  ConnectWithEventId(u"4302");
  backend.SetActiveTopLevelWindow(hostWindow);
  hostWindow->ClearReceivedMessages();
  ASSERT_TRUE(dialog->ClickChild(control_ids::kCloseButton));
  EXPECT_TRUE(hostWindow->ReceivedMessages().empty());  // posted, not sent
  backend.PumpMessages();
  ASSERT_EQ(hostWindow->ReceivedMessages().size(), 1u);
  const platform::ui::Message& command = hostWindow->ReceivedMessages()[0];
  EXPECT_EQ(command.code, platform::ui::WM_COMMAND);
  EXPECT_EQ(command.wParam, kCloseFeatureCommand);
  EXPECT_EQ(command.lParam, 0);

  // With no active top-level window there is no target, and the click must leave nothing in the
  // queue.
  backend.SetActiveTopLevelWindow(nullptr);
  ASSERT_TRUE(dialog->ClickChild(control_ids::kCloseButton));
  EXPECT_EQ(backend.PendingMessageCount(), 0u);
}

}  // namespace
}  // namespace orvo
