#pragma once
#include <cstdint>

#include "platform/ui/geometry.h"

namespace platform::ole {

inline constexpr int kHiMetricPerInch = 2540;
// The logical resolution the platform's screens report.
inline constexpr int kScreenPixelsPerInch = 96;

// number * numerator / denominator through a 64-bit product, rounded to the nearest integer
// with halves away from zero, as the platform's MulDiv does; -1 when the denominator is 0 or the
// result does not fit in 32 bits.
constexpr int MulDiv(int number, int numerator, int denominator) {
  if (denominator == 0) return -1;
  const std::int64_t product = static_cast<std::int64_t>(number) * numerator;
  const bool negative = (product < 0) != (denominator < 0);
  const std::int64_t magnitude = product < 0 ? -product : product;
  const std::int64_t divisor = denominator < 0 ? -static_cast<std::int64_t>(denominator) : denominator;
  const std::int64_t rounded = (magnitude + divisor / 2) / divisor;
  const std::int64_t result = negative ? -rounded : rounded;
  if (result > INT32_MAX || result < INT32_MIN) return -1;
  return static_cast<int>(result);
}

// Screen pixels to hundredths of a millimetre and back.
constexpr platform::ui::Size PixelsToHiMetric(platform::ui::Size pixels, int pixelsPerInch = kScreenPixelsPerInch) {
  return {MulDiv(kHiMetricPerInch, pixels.cx, pixelsPerInch), MulDiv(kHiMetricPerInch, pixels.cy, pixelsPerInch)};
}
constexpr platform::ui::Size HiMetricToPixels(platform::ui::Size hiMetric, int pixelsPerInch = kScreenPixelsPerInch) {
  return {MulDiv(pixelsPerInch, hiMetric.cx, kHiMetricPerInch), MulDiv(pixelsPerInch, hiMetric.cy, kHiMetricPerInch)};
}

}  // namespace platform::ole
