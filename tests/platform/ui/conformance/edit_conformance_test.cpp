#include <gtest/gtest.h>

#include <string>

#include "tests/platform/ui/conformance/conformance_backends.h"

namespace platform::ui::conformance {
namespace {

// In the sample dialog: 20 a read-only line, 21 a read-only multi-line box with a border.
constexpr int kLine = 20;
constexpr int kBox = 21;

template <typename Driver>
class EditConformanceTest : public ConformanceTest<Driver> {
 protected:
  IEdit& Edit(ControlId id) { return *this->dialog.Child(id)->AsEdit(); }
};

TYPED_TEST_SUITE(EditConformanceTest, Backends, BackendNames);

TYPED_TEST(EditConformanceTest, TextComesBackAsItWasSetLineBreaksIncluded) {
  const std::u16string lines = u"OB 1\r\nPriority class 1\r\n\r\nDatID 1: 16# C1";
  this->Edit(kBox).SetText(lines);
  EXPECT_EQ(this->Edit(kBox).Text(), lines);
  EXPECT_TRUE(this->Edit(kBox).IsMultiLine());
  this->Edit(kLine).SetText(u"3 of 120");
  EXPECT_EQ(this->Edit(kLine).Text(), u"3 of 120");
  EXPECT_FALSE(this->Edit(kLine).IsMultiLine());
  this->Edit(kLine).SetText(u"");
  EXPECT_EQ(this->Edit(kLine).Text(), u"");
}

TYPED_TEST(EditConformanceTest, AReadOnlyEditTakesTheFocusButNoTyping) {
  IEdit& box = this->Edit(kBox);
  box.SetText(u"kept");
  this->Click(box);
  EXPECT_TRUE(box.HasFocus());
  this->driver.TypeText(box, u"XY");
  EXPECT_EQ(box.Text(), u"kept");
}

TYPED_TEST(EditConformanceTest, ADisabledEditTakesNoFocusFromAClick) {
  IEdit& box = this->Edit(kBox);
  IWindow& list = *this->dialog.Child(10);
  list.SetFocus();
  box.Enable(false);
  this->Click(box);
  EXPECT_FALSE(box.HasFocus());
  EXPECT_TRUE(list.HasFocus());
}

}  // namespace
}  // namespace platform::ui::conformance
