#include "host/events/case_fold.h"

#include <algorithm>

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
  // An ASCII text folds to itself with A-Z made small, so it is searched in place rather than
  // folded into a copy first: a filter tests four texts of every row.
  const bool ascii = std::all_of(haystack.begin(), haystack.end(), [](char16_t c) { return c < 0x80; });
  if (!ascii) return FoldCase(haystack).find(foldedNeedle) != std::u16string::npos;
  const auto folded = [](char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c; };
  return std::search(haystack.begin(), haystack.end(), foldedNeedle.begin(), foldedNeedle.end(),
                     [&](char16_t h, char16_t n) { return folded(h) == n; }) != haystack.end() ||
         foldedNeedle.empty();
}

}  // namespace orvo::events
