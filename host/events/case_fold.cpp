#include "host/events/case_fold.h"

#include <unicode/uchar.h>
#include <unicode/ustring.h>

namespace orvo::events {

std::u16string FoldCase(std::u16string_view text) {
  if (text.empty()) return {};
  // Full folding at most triples a text's length (one code unit may fold to three).
  std::u16string folded(text.size() * 3, u'\0');
  UErrorCode status = U_ZERO_ERROR;
  const int32_t length = u_strFoldCase(folded.data(), static_cast<int32_t>(folded.size()), text.data(),
                                       static_cast<int32_t>(text.size()), U_FOLD_CASE_DEFAULT, &status);
  if (U_FAILURE(status)) return std::u16string(text);
  folded.resize(static_cast<std::size_t>(length));
  return folded;
}

bool ContainsFolded(std::u16string_view haystack, std::u16string_view foldedNeedle) {
  return FoldCase(haystack).find(foldedNeedle) != std::u16string::npos;
}

}  // namespace orvo::events
