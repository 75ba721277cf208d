// Any "Buffer" text of an extended reply, cut into any number of fields: the cut never reads
// past the text, and the fields it confirms, each with its end, are the text's beginning.
//
// Input: two bytes of field count, then UTF-16 code units, two bytes each.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/extended_buffer_fields.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const std::size_t fields = data[0] | (data[1] << 8);
  const std::u16string buffer = orvo::fuzz::CodeUnits(orvo::fuzz::Bytes(data + 2, size - 2));
  if (!orvo::CExtendedBufferFields::Holds(buffer, fields)) return 0;
  orvo::CExtendedBufferFields cut(buffer);
  std::u16string joined;
  for (std::size_t i = 0; i < fields; ++i) {
    const std::u16string_view field = cut.Next();
    if (field.find(orvo::CExtendedBufferFields::kFieldEnd) != std::u16string_view::npos) std::abort();
    joined.append(field).push_back(orvo::CExtendedBufferFields::kFieldEnd);
  }
  if (!std::u16string_view(buffer).starts_with(joined)) std::abort();
  return 0;
}
