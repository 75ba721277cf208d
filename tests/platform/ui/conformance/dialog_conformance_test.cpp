#include <gtest/gtest.h>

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

}  // namespace
}  // namespace platform::ui::conformance
