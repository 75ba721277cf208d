/*
 * Checks the headless dialog as a window: how it is built from a template, where it and its
 * children lie, which messages its handler hears and in what order, and how it ends. The fixture's
 * dialog has no parent; tests about screen positions, declined help or shared destruction make a
 * host window and a child dialog of their own. Several tests let the handler take part by changing
 * a rectangle, declining a message or deleting the dialog, so the order of calls around each
 * message matters.
 */
#include "platform/ui/headless/headless_dialog.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/ui/headless/headless_backend.h"
#include "platform/ui/headless/headless_button.h"
#include "platform/ui/headless/headless_edit.h"
#include "platform/ui/headless/headless_list_view.h"
#include "tests/platform/ui/headless/headless_test_support.h"

namespace platform::ui {
namespace {

using testing::CRecordingHandler;
using testing::SampleTemplate;

// Lists the recorded codes in order of arrival, so that a test can compare the exact sequence and
// notice a message too many.
std::vector<std::uint32_t> Codes(const CRecordingHandler& handler) {
  std::vector<std::uint32_t> codes;
  for (const auto& seen : handler.messages) codes.push_back(seen.message.code);
  return codes;
}

class HeadlessDialogTest : public ::testing::Test {
 protected:
  HeadlessDialogTest() : dialog(backend.CreateHeadlessDialog(SampleTemplate(), nullptr)) {
    dialog->SetMessageHandler(&handler);
  }

  // The dialog is declared last and so is destroyed first, while the backend and the handler it
  // uses are still there.
  CHeadlessBackend backend;
  CRecordingHandler handler;
  std::unique_ptr<CHeadlessDialog> dialog;
};

// A mouse button that goes down anywhere in the dialog mouse-activates the dialog before the
// press itself is handled.
TEST_F(HeadlessDialogTest, AClickMouseActivatesTheDialogFirst) {
  dialog->Show(true);
  ASSERT_TRUE(dialog->ClickChild(33));
  const std::vector<std::uint32_t> codes = Codes(handler);
  ASSERT_FALSE(codes.empty());
  EXPECT_EQ(codes.front(), WM_MOUSEACTIVATE);
  // A click is a press and a release, but it activates the dialog only once.
  EXPECT_EQ(handler.OfCode(WM_MOUSEACTIVATE).size(), 1u);
}

// Focus that moves among the dialog's own windows stays in the dialog; focus that goes to a
// window outside it is lost to the dialog, which hears of it once.
TEST_F(HeadlessDialogTest, TheDialogHearsWhenTheFocusLeavesIt) {
  CHeadlessHostWindow& outside = backend.CreateHostWindow();
  dialog->FindChild(10)->SetFocus();
  dialog->FindChild(33)->SetFocus();
  // The focus goes from the list to a button and then to the dialog itself. None of these moves
  // leaves the dialog, so no WM_KILLFOCUS is reported.
  dialog->SetFocus();
  EXPECT_TRUE(handler.OfCode(WM_KILLFOCUS).empty());
  dialog->FindChild(21)->SetFocus();
  outside.SetFocus();
  EXPECT_EQ(handler.OfCode(WM_KILLFOCUS).size(), 1u);
  // The focus is already outside, so setting it there again must not report a second loss.
  outside.SetFocus();
  EXPECT_EQ(handler.OfCode(WM_KILLFOCUS).size(), 1u);
}

TEST_F(HeadlessDialogTest, ChildrenComeFromTheTemplateInTabOrder) {
  // A second copy of the template serves as the expected value. Children are compared by position,
  // so their order counts as well as their content.
  const DialogTemplate source = SampleTemplate();
  ASSERT_EQ(dialog->Children().size(), source.children.size());
  for (std::size_t i = 0; i < source.children.size(); ++i) {
    const ChildTemplate& expected = source.children[i];
    CHeadlessWindow* child = dialog->Children()[i];
    SCOPED_TRACE(expected.id);
    EXPECT_EQ(child, dialog->Child(expected.id));
    EXPECT_EQ(child->Id(), expected.id);
    EXPECT_EQ(child->Kind(), expected.kind);
    EXPECT_EQ(child->Text(), expected.caption);
    EXPECT_EQ(child->Style(), expected.style);
    EXPECT_TRUE(child->IsVisible());
    EXPECT_TRUE(child->IsEnabled());
    // This compares pointers: the children share the dialog's font object instead of having equal
    // copies.
    EXPECT_EQ(child->GetFont(), dialog->GetFont());
  }
  EXPECT_EQ(dialog->Child(999), nullptr);
  EXPECT_NE(dialog->Child(10)->AsListView(), nullptr);
  EXPECT_NE(dialog->Child(21)->AsEdit(), nullptr);
  EXPECT_NE(dialog->Child(42)->AsButton(), nullptr);
  // Id 30 is a label. The As... calls return null for a control of another kind, so callers can
  // use them as a test.
  EXPECT_EQ(dialog->Child(30)->AsButton(), nullptr);
  EXPECT_EQ(CHeadlessDialog::From(dialog.get()), dialog.get());
  EXPECT_EQ(backend.LatestDialog(), dialog.get());
}

TEST_F(HeadlessDialogTest, TemplateUnitsBecomePixelsWithTheBaseUnits) {
  EXPECT_FALSE(dialog->IsVisible());
  // A horizontal unit is a quarter of the base width and a vertical unit an eighth of the base
  // height: 200 * 6 / 4 = 300 and 160 * 13 / 8 = 260.
  EXPECT_EQ(dialog->ClientSize(), (Size{300, 260}));  // 200 x 160 units at 6 x 13
  // Each edge rounds to the nearest pixel: 4 units down are 6.5 pixels, so 7.
  EXPECT_EQ(dialog->FindChild(10)->Placement(), (Rect{6, 7, 294, 111}));
  EXPECT_EQ(dialog->FindChild(31)->Placement(), (Rect{45, 215, 90, 231}));
  ASSERT_NE(dialog->GetFont(), nullptr);
  EXPECT_EQ(dialog->GetFont()->Definition().faceName, u"MS Sans Serif");
  EXPECT_EQ(dialog->GetFont()->Definition().height, -11);

  // The new base units apply to this face at size 8 and to dialogs created afterwards: 200 * 8 / 4
  // = 400 and 160 * 16 / 8 = 320. Size 10 keeps the default of 6 x 13.
  backend.SetDialogBaseUnits(u"MS Sans Serif", 8, Size{8, 16});
  auto larger = backend.CreateHeadlessDialog(SampleTemplate(), nullptr);
  EXPECT_EQ(larger->ClientSize(), (Size{400, 320}));
  EXPECT_EQ(backend.DialogBaseUnits(u"MS Sans Serif", 10), (Size{6, 13}));
}

TEST_F(HeadlessDialogTest, WindowRectIsOnTheScreenBelowTheParentsClientArea) {
  CHeadlessHostWindow& host = backend.CreateHostWindow(Rect::FromXYWH(100, 50, 800, 600));
  auto child = backend.CreateHeadlessDialog(SampleTemplate(), &host);
  // Placement is relative to the parent's client area, so the host's origin (100, 50) plus (10,
  // 20) gives (110, 70) on the screen. The list at (6, 7) in the dialog then starts at (116, 77).
  child->Move(Rect::FromXYWH(10, 20, 300, 260), true);
  EXPECT_EQ(child->WindowRect(), Rect::FromXYWH(110, 70, 300, 260));
  // The list has a border, so its client area starts one pixel in.
  EXPECT_EQ(child->FindChild(10)->WindowRect(), (Rect{116, 77, 404, 181}));
  EXPECT_EQ(child->FindChild(10)->ClientOrigin(), (Point{117, 78}));
}

TEST_F(HeadlessDialogTest, ResizeAndMoveNotifyTheClientSize) {
  dialog->Resize(Size{600, 407});
  dialog->Move(Rect::FromXYWH(5, 5, 600, 407), true);  // same size: no WM_SIZE
  dialog->Move(Rect::FromXYWH(5, 5, 640, 480), true);
  const auto sizes = handler.OfCode(WM_SIZE);
  // Three calls give two messages, since the middle one changes no size. Each message carries the
  // width in the low word of lParam and the height in the high word.
  ASSERT_EQ(sizes.size(), 2u);
  EXPECT_EQ(sizes[0].message.lParam, MakeLParam(600, 407));
  EXPECT_EQ(sizes[1].message.lParam, MakeLParam(640, 480));
  EXPECT_EQ(dialog->ClientSize(), (Size{640, 480}));
}

TEST_F(HeadlessDialogTest, DraggedBorderTakesTheRectangleTheHandlerLeaves) {
  CHeadlessHostWindow& host = backend.CreateHostWindow(Rect::FromXYWH(100, 100, 800, 600));
  auto child = backend.CreateHeadlessDialog(SampleTemplate(), &host);
  CRecordingHandler limiting;
  limiting.reply = [](const Message& message) -> std::optional<LResult> {
    if (message.code != WM_SIZING) return std::nullopt;
    // The handler edits the proposed rectangle in place through the pointer in the message. With
    // the right edge at 600, a width of 360 moves the left edge from 300 to 240.
    message.sizingRect->left = message.sizingRect->right - 360;
    return 1;
  };
  child->SetMessageHandler(&limiting);

  const Rect result = child->DragBorder(SizingEdge::Left, Rect{300, 100, 600, 400});
  EXPECT_EQ(result, (Rect{240, 100, 600, 400}));
  EXPECT_EQ(child->WindowRect(), result);
  // DragBorder works in screen coordinates, Placement in those of the host's client area. Taking
  // off the host's origin (100, 100) turns 240 into 140 and 600 into 500.
  EXPECT_EQ(child->Placement(), (Rect{140, 0, 500, 300}));
  ASSERT_EQ(Codes(limiting), (std::vector<std::uint32_t>{WM_SIZING, WM_SIZE}));
  EXPECT_EQ(limiting.messages[0].message.wParam, static_cast<WParam>(SizingEdge::Left));
  // The recorder keeps a copy of the rectangle taken before the reply changed it, while the
  // WM_SIZE below already has the final width of 360.
  EXPECT_EQ(limiting.messages[0].sizingRect, (Rect{300, 100, 600, 400}));  // as proposed
  EXPECT_EQ(limiting.messages[1].message.lParam, MakeLParam(360, 300));
}

TEST_F(HeadlessDialogTest, F1AnywhereInTheDialogAsksForHelp) {
  ASSERT_TRUE(dialog->PressF1());
  // The edit and the list pass F1 on to the dialog, so its one handler hears of the three key
  // presses.
  ASSERT_TRUE(dialog->FindChild(21)->PressKey(VK_F1));
  ASSERT_TRUE(dialog->FindListView(10)->PressKey(VK_F1));
  EXPECT_EQ(handler.OfCode(WM_HELP).size(), 3u);

  dialog->Enable(false);
  EXPECT_FALSE(dialog->PressF1());
  EXPECT_EQ(handler.OfCode(WM_HELP).size(), 3u);
}

TEST_F(HeadlessDialogTest, DeclinedHelpGoesOnToTheParent) {
  CHeadlessHostWindow& host = backend.CreateHostWindow();
  auto child = backend.CreateHeadlessDialog(SampleTemplate(), &host);
  CRecordingHandler declining;
  child->SetMessageHandler(&declining);
  child->PressF1();
  ASSERT_EQ(host.ReceivedMessages().size(), 1u);
  EXPECT_EQ(host.ReceivedMessages()[0].code, static_cast<std::uint32_t>(WM_HELP));

  // Any value counts as handled, even 0. Only nullopt declines, so this time the host hears
  // nothing more and its count stays at 1.
  declining.reply = [](const Message&) -> std::optional<LResult> { return 0; };
  child->PressF1();
  EXPECT_EQ(host.ReceivedMessages().size(), 1u);
}

TEST_F(HeadlessDialogTest, DestroySendsDestroyThenNcDestroyLastAndTheChildrenGoInBetween) {
  // Both flags start with the value opposite to the expected one, so a message that never came
  // would fail the checks.
  bool childAliveAtDestroy = false;
  bool childAliveAtNcDestroy = true;
  handler.reply = [&](const Message& message) -> std::optional<LResult> {
    if (message.code == WM_DESTROY) childAliveAtDestroy = dialog->Child(10) != nullptr;
    // FindChild still returns the child object here, already marked as destroyed. The objects must
    // therefore outlive the children's destruction at least until this message has been handled.
    if (message.code == WM_NCDESTROY) childAliveAtNcDestroy = !dialog->FindChild(10)->IsDestroyed();
    return std::nullopt;
  };
  dialog->FindChild(21)->SetFocus();
  dialog->Destroy();
  // A second Destroy does nothing: the sequence below has each message once.
  dialog->Destroy();
  EXPECT_EQ(Codes(handler), (std::vector<std::uint32_t>{WM_DESTROY, WM_NCDESTROY}));
  EXPECT_TRUE(childAliveAtDestroy);
  EXPECT_FALSE(childAliveAtNcDestroy);
  EXPECT_TRUE(dialog->IsDestroyed());
  EXPECT_EQ(dialog->Child(10), nullptr);
  // The focus was on a child, so destroying the dialog must also clear the backend's focus
  // pointer.
  EXPECT_EQ(backend.FocusWindow(), nullptr);

  // Nothing reaches a destroyed window.
  handler.messages.clear();
  dialog->SendMessage(SizeMessage(1, 1));
  EXPECT_FALSE(dialog->ClickChild(42));
  EXPECT_TRUE(handler.messages.empty());
}

TEST_F(HeadlessDialogTest, HandlerMayDeleteTheDialogOnItsLastMessage) {
  CRecordingHandler deleting;
  deleting.reply = [&](const Message& message) -> std::optional<LResult> {
    // This deletes the dialog while its own Destroy is still running. After sending WM_NCDESTROY,
    // Destroy may not touch a member again.
    if (message.code == WM_NCDESTROY) dialog.reset();
    return std::nullopt;
  };
  dialog->SetMessageHandler(&deleting);
  dialog->Destroy();
  EXPECT_EQ(dialog, nullptr);
  // The backend must forget a deleted dialog, or this would be a dangling pointer.
  EXPECT_EQ(backend.LatestDialog(), nullptr);
}

TEST_F(HeadlessDialogTest, HandlerMayDestroyAndDeleteTheDialogInsideAnyOfItsMessages) {
  // A click or a help request whose handling ends the dialog: nothing of it is touched afterwards.
  CHeadlessHostWindow& host = backend.CreateHostWindow();
  for (const bool help : {false, true}) {
    SCOPED_TRACE(help ? "help" : "click");
    auto child = backend.CreateHeadlessDialog(SampleTemplate(), &host);
    CRecordingHandler ending;
    ending.reply = [&](const Message& message) -> std::optional<LResult> {
      if (message.code == (help ? static_cast<std::uint32_t>(WM_HELP) : static_cast<std::uint32_t>(WM_COMMAND))) {
        // Both steps run inside the dialog's own call, PressF1 or ClickChild. That code has to
        // notice, after the handler returns, that its object is gone.
        child->Destroy();
        child.reset();
      }
      return std::nullopt;
    };
    child->SetMessageHandler(&ending);
    if (help) {
      child->PressF1();
    } else {
      child->ClickChild(33);
    }
    EXPECT_EQ(child, nullptr);
    // The handler returns nullopt, which would normally send the help request on to the parent.
    // With the dialog gone, nothing is forwarded.
    EXPECT_TRUE(host.ReceivedMessages().empty());
  }
}

TEST_F(HeadlessDialogTest, DestroyingTheHostDestroysItsDialogs) {
  CHeadlessHostWindow& host = backend.CreateHostWindow();
  auto child = backend.CreateHeadlessDialog(SampleTemplate(), &host);
  CRecordingHandler seen;
  child->SetMessageHandler(&seen);
  // The host destroys the window but does not delete the object, which child still owns, so it can
  // be asked for its state afterwards. The fixture's dialog has no parent and stays alive.
  host.Destroy();
  EXPECT_TRUE(child->IsDestroyed());
  EXPECT_EQ(Codes(seen), (std::vector<std::uint32_t>{WM_DESTROY, WM_NCDESTROY}));
  EXPECT_FALSE(dialog->IsDestroyed());
}

TEST_F(HeadlessDialogTest, BackgroundColourAndRedrawsAreKept) {
  EXPECT_EQ(dialog->BackgroundColour(), std::nullopt);
  dialog->SetBackgroundColour(Rgb(1, 2, 3));
  EXPECT_EQ(dialog->BackgroundColour(), Rgb(1, 2, 3));

  CHeadlessWindow* label = dialog->FindChild(30);
  label->Move(Rect::FromXYWH(5, 203, 40, 14), true);
  label->RedrawNow();
  label->SetFont(nullptr, true);
  EXPECT_EQ(label->Placement(), Rect::FromXYWH(5, 203, 40, 14));
  // The redraw flags given to Move and SetFont do not add to this count; only the RedrawNow call
  // does. The font's flag is kept separately and read through FontRedrawn.
  EXPECT_EQ(label->RedrawCount(), 1);
  EXPECT_EQ(label->GetFont(), nullptr);
  EXPECT_TRUE(label->FontRedrawn());
}

}  // namespace
}  // namespace platform::ui
