#pragma once
#include <cstddef>
#include <string_view>

namespace orvo {

// The fields of an extended reply's "Buffer" text, each ended by "@". A buffer that ends before
// the last field of its last entry has been ended is not a buffer of that many entries.
class CExtendedBufferFields {
 public:
  static constexpr char16_t kFieldEnd = u'@';

  explicit CExtendedBufferFields(std::u16string_view buffer) : rest(buffer) {}

  // Whether `buffer` ends at least `fields` fields.
  static bool Holds(std::u16string_view buffer, std::size_t fields);

  // The next field, without its end; only to be asked as often as Holds confirmed.
  std::u16string_view Next();

 private:
  std::u16string_view rest;
};

}  // namespace orvo
