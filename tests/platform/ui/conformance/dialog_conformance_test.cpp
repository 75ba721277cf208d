#include <gtest/gtest.h>

#include <vector>

#include "tests/platform/ui/conformance/conformance_backends.h"

namespace platform::ui::conformance {
namespace {

template <typename Driver>
class DialogConformanceTest : public ConformanceTest<Driver> {};

TYPED_TEST_SUITE(DialogConformanceTest, Backends, BackendNames);

TYPED_TEST(DialogConformanceTest, F1InAnyChildAsksTheDialogForHelpOnce) {
  // The list, the multi-line edit, a push button and a check box.
  for (const int id : {10, 21, 33, 42}) {
    SCOPED_TRACE(id);
    this->handler.messages.clear();
    this->driver.PressKey(*this->dialog.Child(id), VK_F1);
    EXPECT_EQ(this->handler.OfCode(WM_HELP).size(), 1u);
  }
}

// The child that has the keyboard focus, by its ID; 0 for none.
int FocusedId(IDialog& dialog) {
  for (const ChildTemplate& child : ConformanceTemplate().children) {
    IWindow* window = dialog.Child(child.id);
    if (window && window->HasFocus()) return child.id;
  }
  return 0;
}

TYPED_TEST(DialogConformanceTest, TabAndShiftTabMoveTheFocusAlongTheTabStopsRoundTheEnd) {
  // The children with WS_TABSTOP in template order: labels, the single-line edit, the radio button
  // without a stop and the bitmap button are passed over.
  const std::vector<int> forward{21, 31, 32, 33, 42, 11, 10};
  this->dialog.Child(10)->SetFocus();
  for (const int expected : forward) {
    this->driver.PressKey(*this->dialog.Child(FocusedId(this->dialog)), VK_TAB);
    EXPECT_EQ(FocusedId(this->dialog), expected);
  }
  const std::vector<int> backward{11, 42, 33, 32, 31, 21, 10};
  for (const int expected : backward) {
    this->driver.PressShiftedKey(*this->dialog.Child(FocusedId(this->dialog)), VK_TAB);
    EXPECT_EQ(FocusedId(this->dialog), expected);
  }
}

TYPED_TEST(DialogConformanceTest, TabPassesOverADisabledStop) {
  this->dialog.Child(31)->Enable(false);
  this->dialog.Child(21)->SetFocus();
  this->driver.PressKey(*this->dialog.Child(21), VK_TAB);
  EXPECT_EQ(FocusedId(this->dialog), 32);
}

}  // namespace
}  // namespace platform::ui::conformance
