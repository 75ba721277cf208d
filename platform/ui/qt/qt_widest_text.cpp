#include "platform/ui/qt/qt_widest_text.h"

#include <QFontMetricsF>
#include <QString>
#include <algorithm>
#include <array>
#include <initializer_list>
#include <optional>
#include <vector>

#include "platform/ui/qt/qt_text.h"

namespace platform::ui {
namespace {

// Below this many texts, building the digits' table costs about as much as shaping them all.
constexpr std::size_t kFewTexts = 512;
// Longer digit texts are shaped as they are: the table's sum of a long run is no cheaper to confirm.
constexpr std::size_t kLongestDigitText = 32;

bool IsDigitText(std::u16string_view text) {
  return !text.empty() && text.size() <= kLongestDigitText &&
         std::all_of(text.begin(), text.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; });
}

QString DigitString(std::initializer_list<int> digits) {
  QString text;
  for (const int digit : digits) text.append(QChar(u'0' + digit));
  return text;
}

// Each digit's advance as it stands before each digit, and before the text's end.
class CDigitAdvances {
 public:
  explicit CDigitAdvances(const QFontMetricsF& metrics) {
    constexpr int kEnd = 10;
    for (int digit = 0; digit < 10; ++digit) advance[digit][kEnd] = metrics.horizontalAdvance(DigitString({digit}));
    for (int digit = 0; digit < 10; ++digit) {
      for (int next = 0; next < 10; ++next)
        advance[digit][next] = metrics.horizontalAdvance(DigitString({digit, next})) - advance[next][kEnd];
    }
  }

  qreal Sum(std::u16string_view text) const {
    qreal sum = 0;
    for (std::size_t i = 0; i + 1 < text.size(); ++i) sum += advance[text[i] - u'0'][text[i + 1] - u'0'];
    return sum + advance[text.back() - u'0'][10];
  }

 private:
  std::array<std::array<qreal, 11>, 10> advance{};
};

// The digit text with the widest sum of one length.
struct WidestSum {
  qreal sum = -1;
  std::size_t index = 0;
};

}  // namespace

qreal WidestTextAdvance(const QFont& font, std::size_t count,
                        const std::function<std::u16string_view(std::size_t)>& textAt) {
  const QFontMetricsF metrics(font);
  const auto shaped = [&](std::size_t i) { return metrics.horizontalAdvance(ToQString(textAt(i))); };
  qreal widest = 0;
  if (count < kFewTexts) {
    for (std::size_t i = 0; i < count; ++i) widest = std::max(widest, shaped(i));
    return widest;
  }

  std::optional<CDigitAdvances> digits;
  std::array<WidestSum, kLongestDigitText + 1> widestByLength{};
  bool anyDigitText = false;
  for (std::size_t i = 0; i < count; ++i) {
    const std::u16string_view text = textAt(i);
    if (!IsDigitText(text)) {
      widest = std::max(widest, metrics.horizontalAdvance(ToQString(text)));
      continue;
    }
    if (!digits) digits.emplace(metrics);
    anyDigitText = true;
    const qreal sum = digits->Sum(text);
    WidestSum& ofLength = widestByLength[text.size()];
    if (sum > ofLength.sum) ofLength = WidestSum{sum, i};
  }
  if (!anyDigitText) return widest;

  bool sumsHold = true;
  qreal widestDigits = 0;
  for (const WidestSum& ofLength : widestByLength) {
    if (ofLength.sum < 0) continue;
    const qreal advance = shaped(ofLength.index);
    sumsHold = sumsHold && advance == ofLength.sum;
    widestDigits = std::max(widestDigits, advance);
  }
  if (!sumsHold) {
    for (std::size_t i = 0; i < count; ++i) {
      if (IsDigitText(textAt(i))) widestDigits = std::max(widestDigits, shaped(i));
    }
  }
  return std::max(widest, widestDigits);
}

}  // namespace platform::ui
