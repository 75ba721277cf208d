#include "core/attribute_set.h"

#include "platform/text/wide_integer.h"

namespace orvo {

void AttributeSet::Clear() {
  names.Destroy();
  values.Destroy();
}

void AttributeSet::SetRequest(std::u16string_view name, std::u16string_view value) {
  Clear();
  names.Resize(1);
  names.SetAt(0, platform::BStr(name));
  values.Resize(1);
  values.SetAt(0, platform::BStr(value));
}

std::int32_t FindAttribute(std::u16string_view name, const CSafeArrayStringData& array) {
  return array.IndexOf(name);
}

std::u16string GetAttributeValue(std::u16string_view name, const CSafeArrayStringData& names,
                                 const CSafeArrayStringData& values, bool throwIfMissing) {
  const std::int32_t index = FindAttribute(name, names);
  if (index >= 0) return values.GetAt(index);
  if (throwIfMissing) throw CDiagBufferException(u"GetAttributeValue function: Couldn't find attribute.");
  return std::u16string();
}

std::u16string GetAttributeValue(std::u16string_view name, const AttributeSet& set, bool throwIfMissing) {
  return GetAttributeValue(name, set.names, set.values, throwIfMissing);
}

std::int32_t AttributeInteger(std::u16string_view value) { return platform::WToI(value); }

std::u16string NumberedAttributeName(std::u16string_view prefix, std::int32_t row) {
  const std::string digits = std::to_string(row);
  std::u16string name(prefix);
  name.append(digits.begin(), digits.end());
  return name;
}

std::optional<std::int32_t> NumberedAttributeRow(std::u16string_view name, std::u16string_view prefix) {
  if (!name.starts_with(prefix)) return std::nullopt;
  return AttributeInteger(name.substr(prefix.size()));
}

}  // namespace orvo
