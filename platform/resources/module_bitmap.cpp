/*
 * Parses the "path, id" text that names a bitmap, and loads a bitmap by reading the module's
 * resource section, finding the entry with that id and decoding its payload. A failure at any of
 * these steps is returned to the caller.
 */
#include "platform/resources/module_bitmap.h"

#include <limits>

#include "platform/resources/module_section.h"
#include "platform/resources/resource_entry.h"

namespace platform::resources {
namespace {

bool IsBlank(char16_t c) { return c == u' ' || c == u'\t'; }

}  // namespace

std::optional<ResourceLocation> ParseResourceLocation(std::u16string_view text) {
  // Searching from the end lets the path itself contain commas: "/opt/a,b.so, 7" gives
  // "/opt/a,b.so" and 7.
  const std::size_t comma = text.rfind(u',');
  if (comma == std::u16string_view::npos) return std::nullopt;
  std::u16string_view number = text.substr(comma + 1);
  while (!number.empty() && IsBlank(number.front())) number.remove_prefix(1);
  while (!number.empty() && IsBlank(number.back())) number.remove_suffix(1);
  if (number.empty()) return std::nullopt;
  std::uint64_t id = 0;
  for (const char16_t c : number) {
    if (c < u'0' || c > u'9') return std::nullopt;
    id = id * 10 + static_cast<std::uint64_t>(c - u'0');
    // Checked after every digit, so the 64-bit sum cannot wrap however long the number; 4294967296
    // is refused.
    if (id > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
  }
  return ResourceLocation{std::u16string(text.substr(0, comma)), static_cast<std::uint32_t>(id)};
}

CExpected<Bitmap> LoadModuleBitmap(const std::u16string& modulePath, std::uint32_t id) {
  const std::vector<std::uint8_t> section = ORVO_TRY(ReadModuleSection(modulePath, kResourceSectionName));
  return DecodeBitmapPayload(ORVO_TRY(FindResourceEntry(section, kResourceTypeBitmap, id)));
}

}  // namespace platform::resources
