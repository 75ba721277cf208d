/*
 * Cuts a text into fields at each "@", moving a view forward without copying.
 */
#include "core/extended_buffer_fields.h"

namespace orvo {

bool CExtendedBufferFields::Holds(std::u16string_view buffer, std::size_t fields) {
  std::size_t found = 0;
  for (char16_t c : buffer) {
    // With 2 fields asked, "a@b@" passes and "a@b" does not.
    if (c == kFieldEnd && ++found == fields) return true;
  }
  return fields == 0;
}

std::u16string_view CExtendedBufferFields::Next() {
  const std::size_t end = rest.find(kFieldEnd);
  const std::u16string_view field = rest.substr(0, end);
  rest.remove_prefix(end + 1);
  return field;
}

}  // namespace orvo
