/*
 * Checks the life of the control's dialog window: its state when created, its end through the
 * control or through its parent, and its creation anew. The tests drive the control against a
 * headless backend and inspect the resulting dialog, while the control's own child members are
 * asked whether they are still bound to a window. One helper holds the expected starting state, so
 * a window created again is measured by the same rule as the first.
 */
#include <gtest/gtest.h>

#include "tests/support/control_fixture.h"

namespace orvo::test {
namespace {

using platform::ui::CheckState;
using platform::ui::Image;
using platform::ui::Rgb;

using ControlWindowTest = CControlFixture;

// The extended style is compared as a whole, so a further style bit fails here just as a missing
// full-row selection does.
void ExpectInitialisedDialog(const platform::ui::CHeadlessDialog& dialog) {
  EXPECT_EQ(dialog.FindButton(kTextRadio)->Check(), CheckState::Checked);
  EXPECT_EQ(dialog.FindButton(kHexRadio)->Check(), CheckState::Unchecked);
  for (const platform::ui::ControlId id : {kEventHelpButton, kUpdateButton, kHelpButton, kSaveButton, kCloseButton}) {
    EXPECT_FALSE(dialog.FindChild(id)->IsEnabled()) << id;
  }
  EXPECT_TRUE(dialog.FindChild(kEventList)->HasFocus());
  EXPECT_EQ(dialog.FindListView(kEventList)->ExtendedStyle(), platform::ui::LVS_EX_FULLROWSELECT);
}

TEST_F(ControlWindowTest, InitialisesTheNewDialog) {
  EXPECT_TRUE(dialog->IsVisible());
  // The cast turns the control's pointer into the interface pointer that the dialog stores; with
  // several base classes the two addresses can differ.
  EXPECT_EQ(dialog->MessageHandler(), static_cast<platform::ui::IMessageHandler*>(control));
  ExpectInitialisedDialog(*dialog);
  EXPECT_EQ(TextOf(kDetailsLabel), u"Details on Event:");
  EXPECT_EQ(TextOf(kTimeDiffCheck), u"Time including CPU/local time difference");
  EXPECT_EQ(TextOf(kSaveButton), u"Save");

  // The cross on the button's own face colour, not on the picture's magenta.
  const std::optional<Image> image = Button(kCloseButton).ImageShown();
  ASSERT_TRUE(image.has_value());
  EXPECT_EQ(image->width, 8);
  EXPECT_EQ(image->height, 7);
  EXPECT_EQ(image->At(0, 0), Rgb(4, 4, 4));
  EXPECT_EQ(image->At(3, 0), backend.SysColor(platform::ui::COLOR_BTNFACE));
  EXPECT_EQ(std::count(image->pixels.begin(), image->pixels.end(), Rgb(128, 0, 128)), 0);
}

TEST_F(ControlWindowTest, DestroyingReleasesTheChildrenAndANewWindowStartsAfresh) {
  // Moves the format away from its starting value, so that the check after creating the window
  // again proves a reset.
  ClickChild(kHexRadio);
  ASSERT_TRUE(control->hexFormat);

  control->DestroyControlWindow();
  EXPECT_EQ(control->ControlWindow(), nullptr);
  EXPECT_FALSE(control->eventList.IsBound());
  EXPECT_FALSE(control->closeButton.IsBound());
  EXPECT_FALSE(control->timeDiffCheck.IsBound());
  control->saveButton.Enable(true);  // reaches no window now

  // The colour changes while no window exists. The new close button must show it, which a picture
  // kept from the first window would not.
  backend.SetSysColor(platform::ui::COLOR_BTNFACE, Rgb(200, 210, 220));
  platform::ui::IDialog* again = control->CreateControlWindow(hostWindow);
  ASSERT_NE(again, nullptr);
  dialog = platform::ui::CHeadlessDialog::From(again);
  ExpectInitialisedDialog(*dialog);
  EXPECT_FALSE(control->hexFormat);
  EXPECT_TRUE(control->eventList.IsBound());
  EXPECT_EQ(Button(kCloseButton).ImageShown()->At(3, 0), Rgb(200, 210, 220));
}

TEST_F(ControlWindowTest, AWindowThatGoesWithItsParentReleasesItsChildren) {
  hostWindow->Destroy();
  EXPECT_EQ(control->ControlWindow(), nullptr) << "a dialog that is gone is no window";
  EXPECT_FALSE(control->eventList.IsBound());
  EXPECT_FALSE(control->closeButton.IsBound());

  // The first host is destroyed and cannot be a parent again, so the new dialog needs a new one.
  hostWindow = &backend.CreateHostWindow();
  platform::ui::IDialog* again = control->CreateControlWindow(hostWindow);
  ASSERT_NE(again, nullptr);
  EXPECT_FALSE(again->IsDestroyed());
  EXPECT_TRUE(control->eventList.IsBound());
  ExpectInitialisedDialog(*platform::ui::CHeadlessDialog::From(again));
}

TEST_F(ControlWindowTest, CreatingTwiceKeepsTheOneWindow) {
  EXPECT_EQ(control->CreateControlWindow(hostWindow), control->ControlWindow());
  EXPECT_EQ(backend.LatestDialog(), dialog);
}

TEST_F(ControlWindowTest, NoWindowWithoutABackend) {
  // The window has to go first, because creating while one exists just returns that one and would
  // never need the backend.
  control->DestroyControlWindow();
  platform::ui::InstallBackend(nullptr);
  EXPECT_EQ(control->CreateControlWindow(hostWindow), nullptr);
  platform::ui::InstallBackend(&backend);
  EXPECT_FALSE(control->eventList.IsBound());
}

}  // namespace
}  // namespace orvo::test
