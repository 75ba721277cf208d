#include "platform/text/case.h"

namespace platform {

void AppendUpperCase(std::u16string& out, std::u16string_view text) {
  // Only the part from here on is changed, so whatever `out` held before keeps its case. UpperCase
  // relies on the same loop, starting from an empty string.
  const std::size_t start = out.size();
  out.append(text);
  for (std::size_t i = start; i < out.size(); ++i) {
    if (out[i] >= u'a' && out[i] <= u'z') out[i] = static_cast<char16_t>(out[i] - u'a' + u'A');
  }
}

std::u16string UpperCase(std::u16string_view text) {
  std::u16string out;
  AppendUpperCase(out, text);
  return out;
}

}  // namespace platform
