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
  const std::u16string lines = u"Handler 1\r\nPriority class 1\r\n\r\nDatID 1: 16# C1";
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

// A multi-line box without tab stops of its own has one every 32 dialog units of its font: 8
// average character widths, the average taken over the 52 letters as the dialog base unit is.
TYPED_TEST(EditConformanceTest, TabsReachAStopEvery32DialogUnitsOfTheBoxsFont) {
  IEdit& box = this->Edit(kBox);
  // Each line's text after its tabs, and the stop it starts at.
  const std::u16string text = u"OB:\t16# 01\r\n\t\t16# 02\r\nOB:\t\t\t16# 03";
  const int stops[] = {1, 2, 3};
  // Wide enough that no line wraps.
  box.Move(Rect::FromXYWH(0, 0, 700, 200), true);
  for (const int pixelSize : {11, 12, 17}) {
    SCOPED_TRACE(pixelSize);
    LogicalFont definition;
    definition.height = -pixelSize;
    definition.faceName = pixelSize == 12 ? u"MS UI Gothic" : u"MS Sans Serif";
    const FontHandle font = CreateFontIndirect(definition);
    box.SetFont(font, true);
    box.SetText(text);
    const auto surface = box.GetDrawingSurface();
    ASSERT_NE(surface, nullptr);
    surface->SelectFont(font);
    const int averageWidth =
        (surface->TextExtent(u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz").cx / 26 + 1) / 2;
    const int stop = (32 * averageWidth + 2) / 4;
    ASSERT_GT(stop, surface->TextExtent(u"OB:").cx);
    std::size_t lineStart = 0;
    for (const int expected : stops) {
      const std::size_t value = text.find(u"16# ", lineStart);
      const auto start = box.CharacterPosition(static_cast<int>(lineStart));
      const auto at = box.CharacterPosition(static_cast<int>(value));
      ASSERT_TRUE(start && at);
      EXPECT_EQ(at->x - start->x, expected * stop);
      EXPECT_EQ(at->y, start->y);
      lineStart = text.find(u"\r\n", value) + 2;
    }
  }
}

}  // namespace
}  // namespace platform::ui::conformance
