/*
 * Holds every backend to the same button behaviour: which clicks are told to the dialog, and what
 * the check state is when they are. The driver clicks the middle of a button, the recording
 * handler collects the messages, and TakeNotes turns them into comparable notes and empties the
 * record, so each comparison covers only what happened since the last one.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tests/platform/ui/conformance/conformance_backends.h"

namespace platform::ui::conformance {
namespace {

// In the sample dialog: 31 and 32 are the radio buttons of one group, 41 one of the next group,
// 42 an automatic check box, 33 a push button.
constexpr int kTextRadio = 31;
constexpr int kHexRadio = 32;
constexpr int kAloneRadio = 41;
constexpr int kPushButton = 33;
constexpr int kCheckBox = 42;

// The note a click leaves: the control ID stands in the item's place, and both states are 0.
Note ClickedCommand(int id) { return Note{BN_CLICKED, id, 0, 0}; }

template <typename Driver>
class ButtonConformanceTest : public ConformanceTest<Driver> {
 protected:
  // The ID must name a child that is a button, as both pointers are dereferenced unchecked.
  IButton& Button(ControlId id) { return *this->dialog.Child(id)->AsButton(); }
  void ClickButton(ControlId id) { this->Click(Button(id)); }
};

TYPED_TEST_SUITE(ButtonConformanceTest, Backends, BackendNames);

TYPED_TEST(ButtonConformanceTest, APushButtonClickIsTold) {
  this->ClickButton(kPushButton);
  EXPECT_EQ(this->TakeNotes(), std::vector<Note>{ClickedCommand(kPushButton)});
  EXPECT_EQ(this->Button(kPushButton).Check(), CheckState::Unchecked);
}

TYPED_TEST(ButtonConformanceTest, AnAutomaticCheckBoxTurnsBeforeTheClickIsTold) {
  IButton& box = this->Button(kCheckBox);
  std::vector<CheckState> seen;
  // Runs while the notification is being delivered, so it reads the state a dialog would see at
  // that moment.
  this->handler.reply = [&](const Message& message) -> std::optional<LResult> {
    if (message.code == WM_COMMAND && HiWord(message.wParam) == BN_CLICKED) seen.push_back(box.Check());
    return std::nullopt;
  };
  struct Case {
    CheckState before;
    CheckState after;
  };
  // A click leads from the indeterminate state to checked, and none leads back to it.
  const Case cases[] = {{CheckState::Unchecked, CheckState::Checked},
                        {CheckState::Checked, CheckState::Unchecked},
                        {CheckState::Indeterminate, CheckState::Checked}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.before));
    box.SetCheck(c.before);
    // Emptied after SetCheck, so that only what the click itself brings about is compared.
    seen.clear();
    this->TakeNotes();
    this->ClickButton(kCheckBox);
    EXPECT_EQ(box.Check(), c.after);
    EXPECT_EQ(seen, std::vector<CheckState>{c.after});
    EXPECT_EQ(this->TakeNotes(), std::vector<Note>{ClickedCommand(kCheckBox)});
  }
}

TYPED_TEST(ButtonConformanceTest, AnAutomaticRadioButtonClearsOnlyItsOwnGroup) {
  // One button is checked in each of two groups, so the click on the third can show which of them
  // it clears.
  this->Button(kTextRadio).SetCheck(CheckState::Checked);
  this->Button(kAloneRadio).SetCheck(CheckState::Checked);
  this->ClickButton(kHexRadio);
  EXPECT_EQ(this->Button(kHexRadio).Check(), CheckState::Checked);
  EXPECT_EQ(this->Button(kTextRadio).Check(), CheckState::Unchecked);
  EXPECT_EQ(this->Button(kAloneRadio).Check(), CheckState::Checked);
  // A click on the one already checked keeps it so and is told again.
  this->ClickButton(kHexRadio);
  EXPECT_EQ(this->Button(kHexRadio).Check(), CheckState::Checked);
  EXPECT_EQ(this->TakeNotes(), (std::vector<Note>{ClickedCommand(kHexRadio), ClickedCommand(kHexRadio)}));
}

TYPED_TEST(ButtonConformanceTest, ADisabledButtonIgnoresClicks) {
  for (const int id : {kPushButton, kCheckBox, kHexRadio}) {
    SCOPED_TRACE(id);
    this->Button(id).Enable(false);
    this->ClickButton(id);
    // These messages go straight to the button without the driver, so the button itself has to
    // refuse them.
    this->Button(id).SendMessage(LeftButtonDownMessage(Point{2, 2}));
    this->Button(id).SendMessage(Message{WM_LBUTTONUP, 0, MakeLParam(2, 2)});
    EXPECT_EQ(this->Button(id).Check(), CheckState::Unchecked);
    EXPECT_TRUE(this->TakeNotes().empty());
  }
}

}  // namespace
}  // namespace platform::ui::conformance
