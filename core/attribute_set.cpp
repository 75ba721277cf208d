/*
 * Looks up the attributes of a data object by name in two parallel string arrays: the position
 * found among the names is the one read among the values. Single lookups go through FindAttribute,
 * while NumberedAttributePositions resolves whole families of numbered names at once and must give
 * the same positions. For that, CanonicalRow accepts just the spelling NumberedAttributeName
 * produces.
 */
#include "core/attribute_set.h"

#include <utility>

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
                                 const CSafeArrayStringData& values, MissingAttribute missing) {
  const std::int32_t index = FindAttribute(name, names);
  // The index comes from the names and is not checked against the values here, so the empty
  // reading of a missing tail rests on GetAt.
  if (index >= 0) return values.GetAt(index);
  if (missing == MissingAttribute::Throws)
    throw CDiagBufferException(u"GetAttributeValue function: Couldn't find attribute.");
  return std::u16string();
}

std::u16string GetAttributeValue(std::u16string_view name, const AttributeSet& set, MissingAttribute missing) {
  return GetAttributeValue(name, set.names, set.values, missing);
}

std::int32_t AttributeInteger(std::u16string_view value) { return platform::WToI(value); }

std::u16string NumberedAttributeName(std::u16string_view prefix, std::int32_t row) {
  const std::string digits = std::to_string(row);
  std::u16string name(prefix);
  name.append(digits.begin(), digits.end());
  return name;
}

namespace {

// The row a numbered name stands for when its digits are exactly those NumberedAttributeName
// writes (no sign, no leading zero), so that the name is the one a lookup of that row would ask for.
std::optional<std::int32_t> CanonicalRow(std::u16string_view digits, std::int32_t rows) {
  // "0" passes, but "07" and a bare prefix are refused, although NumberedAttributeRow reads them
  // as rows 7 and 0.
  if (digits.empty() || (digits.size() > 1 && digits[0] == u'0')) return std::nullopt;
  std::int64_t row = 0;
  for (const char16_t digit : digits) {
    if (digit < u'0' || digit > u'9') return std::nullopt;
    row = row * 10 + (digit - u'0');
    // Checked after each digit, so a long run of digits cannot overflow: with 100 rows, "1234"
    // stops at 123.
    if (row >= rows) return std::nullopt;
  }
  return static_cast<std::int32_t>(row);
}

}  // namespace

std::vector<std::vector<std::int32_t>> NumberedAttributePositions(const CSafeArrayStringData& names,
                                                                  const std::vector<std::u16string_view>& prefixes,
                                                                  std::int32_t rows) {
  const std::size_t count = rows > 0 ? static_cast<std::size_t>(rows) : 0;
  // Names already indexed answer from the index, without a pass over every name.
  std::vector<std::vector<std::int32_t>> indexed;
  for (const std::u16string_view prefix : prefixes) {
    std::optional<std::vector<std::int32_t>> found = names.IndexedNumberedPositions(prefix, rows);
    // One prefix without an index sends all of them to the pass below; the size check then
    // discards the partial result.
    if (!found) break;
    indexed.push_back(std::move(*found));
  }
  if (indexed.size() == prefixes.size()) return indexed;
  std::vector<std::vector<std::int32_t>> positions(prefixes.size(), std::vector<std::int32_t>(count, -1));
  const CSafeArrayStringData::CInPlace elements(names);
  for (std::int32_t position = 0; position < elements.Count(); ++position) {
    const std::u16string_view name = elements.At(position).View();
    for (std::size_t p = 0; p < prefixes.size(); ++p) {
      // The remaining prefixes are still tried after a match, since one may begin another: "A12"
      // is row 12 of "A" and row 2 of "A1".
      if (!name.starts_with(prefixes[p])) continue;
      const std::optional<std::int32_t> row = CanonicalRow(name.substr(prefixes[p].size()), rows);
      // A position already set is kept, so of duplicate names the first wins, as in FindAttribute.
      if (row && positions[p][static_cast<std::size_t>(*row)] < 0) positions[p][static_cast<std::size_t>(*row)] = position;
    }
  }
  if (elements.Readable()) return positions;
  // An array that cannot be read in place answers name by name, as any lookup would.
  for (std::size_t p = 0; p < prefixes.size(); ++p)
    for (std::int32_t row = 0; row < rows; ++row)
      positions[p][static_cast<std::size_t>(row)] = FindAttribute(NumberedAttributeName(prefixes[p], row), names);
  return positions;
}

}  // namespace orvo
