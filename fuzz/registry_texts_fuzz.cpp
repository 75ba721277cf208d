// Any text as one of the values that registrations hold and the system reads back: a class or
// type library identifier, a number (the miscellaneous status bits) and a "module, id" resource
// location (the toolbox picture). Nothing may crash; an identifier that reads is written back
// as a text that reads as the same identifier, a location names what its text ends with.
//
// Input: UTF-16 code units, two bytes each.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz/fuzz_input.h"
#include "platform/com/guid.h"
#include "platform/resources/module_bitmap.h"
#include "platform/text/utf.h"
#include "platform/text/wide_integer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = orvo::fuzz::Bytes(data, size);
  const std::u16string text = orvo::fuzz::CodeUnits(bytes);

  if (const auto guid = platform::GuidFromString(text)) {
    const std::u16string written = platform::GuidToString(*guid);
    if (platform::GuidFromString(written) != guid) std::abort();
  }
  if (const auto guid = platform::ParseGuid(bytes)) {
    if (platform::GuidFromString(platform::GuidToString(*guid)) != guid) std::abort();
  }

  (void)platform::WToI(text);
  (void)platform::WToI(platform::FromUtf8(bytes));

  if (const auto location = platform::resources::ParseResourceLocation(text)) {
    if (!std::u16string_view(text).starts_with(location->module) || text.size() == location->module.size())
      std::abort();
  }
  return 0;
}
