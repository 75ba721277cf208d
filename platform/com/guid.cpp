/*
 * Turns identifiers into braced text and back; the parsing is left to the header's ParseGuid.
 */
#include "platform/com/guid.h"

namespace platform {

std::u16string GuidToString(const GUID& guid) {
  static constexpr char16_t kDigits[] = u"0123456789ABCDEF";
  std::u16string out;
  // 32 digits, four hyphens and two braces.
  out.reserve(38);
  // Highest digit first: 0x1F in 4 digits shifts by 12, 8, 4 and 0, giving 001F.
  auto put = [&out](std::uint64_t value, int digits) {
    for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4) out += kDigits[(value >> shift) & 0xF];
  };
  out += u'{';
  put(guid.Data1, 8);
  out += u'-';
  put(guid.Data2, 4);
  out += u'-';
  put(guid.Data3, 4);
  out += u'-';
  put(guid.Data4[0], 2);
  put(guid.Data4[1], 2);
  out += u'-';
  for (int i = 2; i < 8; ++i) put(guid.Data4[i], 2);
  out += u'}';
  return out;
}

std::optional<GUID> GuidFromString(std::u16string_view text) { return ParseGuid(text); }

}  // namespace platform
