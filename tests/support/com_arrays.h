#pragma once
#include <string>
#include <vector>

#include "platform/com/safe_array.h"
#include "platform/com/variant.h"

namespace orvo::test {

// A variant holding a string array, as the host passes one.
inline platform::Variant StringArray(const std::vector<std::u16string>& texts) {
  platform::SafeArray* array = nullptr;
  platform::SafeArrayCreateVector(VT_BSTR, 0, static_cast<std::uint32_t>(texts.size()), &array);
  for (std::size_t i = 0; i < texts.size(); ++i)
    platform::SafeArrayPutElement(array, static_cast<std::int32_t>(i), platform::BStr(texts[i]));
  return platform::Variant::FromArray(array);
}

// A variant holding an array of variants, each holding a string array.
inline platform::Variant StringArrayList(const std::vector<std::vector<std::u16string>>& lists) {
  platform::SafeArray* array = nullptr;
  platform::SafeArrayCreateVector(VT_VARIANT, 0, static_cast<std::uint32_t>(lists.size()), &array);
  for (std::size_t i = 0; i < lists.size(); ++i)
    platform::SafeArrayPutElement(array, static_cast<std::int32_t>(i), StringArray(lists[i]));
  return platform::Variant::FromArray(array);
}

// The texts of a variant holding a string array; empty for anything else.
inline std::vector<std::u16string> Texts(const platform::Variant& variant) {
  std::vector<std::u16string> texts;
  const platform::SafeArray* array = variant.Array();
  if (!array || array->ElementType() != VT_BSTR) return texts;
  for (std::uint32_t i = 0; i < array->Count(); ++i) {
    platform::BStr text;
    platform::SafeArrayGetElement(array, static_cast<std::int32_t>(i), &text);
    texts.push_back(text.Str());
  }
  return texts;
}

}  // namespace orvo::test
