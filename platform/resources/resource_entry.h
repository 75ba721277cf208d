#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/resources/bitmap.h"
#include "platform/text/expected.h"

// Resources a module carries for readers that do not load it, such as a container that shows the
// picture a registration names ("file, 102"). They lie in the module file's section
// "orvo_resources" as a run of entries, every number little endian:
//
//   "ORES" | type (u32) | id (u32) | payload size (u32) | payload | zero bytes to a multiple of 4
//
// Zero words between entries are skipped, as the linker may pad what it joins. A bitmap (type 2)
// payload is its width, height and palette size (u32 each), the palette as 0x00BBGGRR values
// (u32 each) and one palette index per pixel, rows from the top. A string (type 6) payload is
// its text as UTF-16 code units (u16 each), without a terminating zero; its id is the string ID.

// Places a constant entry in the module's resource section and keeps it there, though nothing in
// the module refers to it. The translation unit must be linked into the module directly.
#define ORVO_RESOURCE_ENTRY [[gnu::used, gnu::retain, gnu::section("orvo_resources")]] alignas(4)

namespace platform::resources {

inline constexpr const char* kResourceSectionName = "orvo_resources";
inline constexpr std::uint32_t kResourceTypeBitmap = 2;
inline constexpr std::uint32_t kResourceTypeString = 6;
inline constexpr std::size_t kResourceEntryHeaderSize = 16;

namespace detail {
constexpr std::size_t PaddedToWord(std::size_t size) { return (size + 3) / 4 * 4; }
constexpr std::size_t BitmapPayloadSize(const BitmapResource& bitmap) {
  return 12 + 4 * bitmap.palette.size() + bitmap.indices.size();
}
template <std::size_t N>
constexpr void PutWord(std::array<std::uint8_t, N>& bytes, std::size_t& at, std::uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) bytes[at++] = static_cast<std::uint8_t>(value >> shift);
}
template <std::size_t N>
constexpr void PutHeader(std::array<std::uint8_t, N>& bytes, std::size_t& at, std::uint32_t type, std::uint32_t id,
                         std::size_t payloadSize) {
  for (const char c : {'O', 'R', 'E', 'S'}) bytes[at++] = static_cast<std::uint8_t>(c);
  PutWord(bytes, at, type);
  PutWord(bytes, at, id);
  PutWord(bytes, at, static_cast<std::uint32_t>(payloadSize));
}
}  // namespace detail

// The size of the entry that carries `bitmap`, padding included.
constexpr std::size_t BitmapEntrySize(const BitmapResource& bitmap) {
  return kResourceEntryHeaderSize + detail::PaddedToWord(detail::BitmapPayloadSize(bitmap));
}

// The entry that carries `bitmap`; N is BitmapEntrySize(bitmap).
template <std::size_t N>
constexpr std::array<std::uint8_t, N> EncodeBitmapEntry(const BitmapResource& bitmap) {
  std::array<std::uint8_t, N> bytes{};
  std::size_t at = 0;
  detail::PutHeader(bytes, at, kResourceTypeBitmap, bitmap.id, detail::BitmapPayloadSize(bitmap));
  detail::PutWord(bytes, at, static_cast<std::uint32_t>(bitmap.width));
  detail::PutWord(bytes, at, static_cast<std::uint32_t>(bitmap.height));
  detail::PutWord(bytes, at, static_cast<std::uint32_t>(bitmap.palette.size()));
  for (const ColorRef colour : bitmap.palette) detail::PutWord(bytes, at, colour);
  for (const std::uint8_t index : bitmap.indices) bytes[at++] = index;
  return bytes;
}

// The size of the entry that carries a string of `length` code units, padding included.
constexpr std::size_t StringEntrySize(std::size_t length) {
  return kResourceEntryHeaderSize + detail::PaddedToWord(2 * length);
}

// The entry that carries string `id`; N is StringEntrySize(text.size()).
template <std::size_t N>
constexpr std::array<std::uint8_t, N> EncodeStringEntry(std::uint32_t id, std::u16string_view text) {
  std::array<std::uint8_t, N> bytes{};
  std::size_t at = 0;
  detail::PutHeader(bytes, at, kResourceTypeString, id, 2 * text.size());
  for (const char16_t unit : text) {
    bytes[at++] = static_cast<std::uint8_t>(unit);
    bytes[at++] = static_cast<std::uint8_t>(unit >> 8);
  }
  return bytes;
}

struct ResourceEntry {
  std::uint32_t type = 0;
  std::uint32_t id = 0;
  std::span<const std::uint8_t> payload;
};

// Reads a section's entries one after the other, every size checked against the section.
class CResourceEntryReader {
 public:
  explicit CResourceEntryReader(std::span<const std::uint8_t> section) : section(section) {}

  // The next entry, nothing at the end of the section, or the reason where the run breaks the
  // form (a wrong tag, a header or payload beyond the end). After a break there is nothing more.
  CExpected<std::optional<ResourceEntry>> Next();

 private:
  std::span<const std::uint8_t> section;
  std::size_t at = 0;
};

// The payload of the first entry of this type and id in a section's bytes. A run that breaks the
// form (a wrong tag, a size beyond the end) ends the search with the failure saying so.
CExpected<std::span<const std::uint8_t>> FindResourceEntry(std::span<const std::uint8_t> section,
                                                           std::uint32_t type, std::uint32_t id);

// The bitmap a payload describes, fully expanded. A payload whose sizes do not agree, or whose
// indices name colours its palette lacks, is refused with the failure saying why.
CExpected<Bitmap> DecodeBitmapPayload(std::span<const std::uint8_t> payload);

}  // namespace platform::resources
