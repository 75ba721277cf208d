#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/diag_buffer_exception.h"
#include "core/safe_array_data.h"

namespace orvo {

// One data object as the host delivers it: element i of `values` is the value of the attribute
// named by element i of `names`. The arrays are handed to the host as variants (Detach) and taken
// back from its reply (Attach); a received set is replaced whole, never edited.
struct AttributeSet {
  CSafeArrayStringData names;
  CSafeArrayStringData values;

  // Empties both arrays.
  void Clear();
  // Makes the set a request of one attribute, the form in which the control asks the host.
  void SetRequest(std::u16string_view name, std::u16string_view value);
};

// The position of the first element of `array` whose text equals `name` exactly (whole text,
// case-sensitive), or -1 when none does or the array is empty.
std::int32_t FindAttribute(std::u16string_view name, const CSafeArrayStringData& array);

// What GetAttributeValue does when the set has no attribute of the name.
enum class MissingAttribute {
  ReadsEmpty,  // the value reads ""
  Throws,      // the caller insists: CDiagBufferException is thrown
};

// The value of the first attribute called `name`. A values array shorter than the names array
// reads "" for the missing tail. A missing attribute reads "" too, unless the caller insists.
std::u16string GetAttributeValue(std::u16string_view name, const CSafeArrayStringData& names,
                                 const CSafeArrayStringData& values, MissingAttribute missing);
std::u16string GetAttributeValue(std::u16string_view name, const AttributeSet& set, MissingAttribute missing);

// A value as an integer, the way the C library reads wide text: leading white space, one sign,
// decimal digits up to the first non-digit. No digits (or "") give 0; values beyond the 32-bit
// range are clamped to its limits.
std::int32_t AttributeInteger(std::u16string_view value);

// The name of a per-entry attribute: the prefix followed by the 0-based row in decimal
// ("Time_" and 7 give "Time_7").
std::u16string NumberedAttributeName(std::u16string_view prefix, std::int32_t row);
// The row of a name that begins with `prefix`: the integer reading of the rest ("Time_07" is
// row 7, "Time_" alone row 0). None when the name does not begin with the prefix.
inline std::optional<std::int32_t> NumberedAttributeRow(std::u16string_view name, std::u16string_view prefix) {
  if (!name.starts_with(prefix)) return std::nullopt;
  return AttributeInteger(name.substr(prefix.size()));
}

// For each prefix and each row below `rows`, the position FindAttribute gives the row's name
// (NumberedAttributeName of prefix and row) in `names`, or -1: found for all rows in one pass
// over the array, where a whole buffer would otherwise cost one lookup per name.
std::vector<std::vector<std::int32_t>> NumberedAttributePositions(const CSafeArrayStringData& names,
                                                                  const std::vector<std::u16string_view>& prefixes,
                                                                  std::int32_t rows);

}  // namespace orvo
