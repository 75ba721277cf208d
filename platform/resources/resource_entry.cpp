/*
 * Walks the run of entries in a resource section and turns a bitmap payload into a picture.
 * FindResourceEntry calls CResourceEntryReader::Next until type and id match, and returns a view
 * into the section, whose bytes must outlive it. DecodeBitmapPayload takes such a payload, checks
 * its sizes before reading the palette, and leaves the expansion to LoadBitmapReplacingColour.
 */
#include "platform/resources/resource_entry.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace platform::resources {
namespace {

// The largest picture a bitmap entry may describe, in pixels a side.
constexpr std::uint32_t kMaxBitmapSide = 4096;
constexpr std::uint32_t kMaxPaletteSize = 256;

// The caller must make sure that four bytes lie at `at`. The bytes 01 02 00 00 give 0x0201, which
// is 513. Widening to unsigned before the shift keeps a high last byte out of the sign bit of an
// int.
std::uint32_t WordAt(std::span<const std::uint8_t> bytes, std::size_t at) {
  return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
         static_cast<std::uint32_t>(bytes[at + 2]) << 16 | static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

bool IsTag(std::span<const std::uint8_t> bytes, std::size_t at) {
  return bytes[at] == 'O' && bytes[at + 1] == 'R' && bytes[at + 2] == 'E' && bytes[at + 3] == 'S';
}

}  // namespace

// The reader moves in multiples of 4 from the start of the section, so a tag off that grid is
// reported as damage. A tail of fewer than four bytes counts as the end, whatever it holds.
CExpected<std::optional<ResourceEntry>> CResourceEntryReader::Next() {
  while (at + 4 <= section.size() && WordAt(section, at) == 0) at += 4;
  if (at + 4 > section.size()) {
    at = section.size();
    return std::optional<ResourceEntry>();
  }
  // The position goes to the end before the checks, so that a failure below leaves the reader
  // finished. Only a sound entry sets it back to the place after its payload.
  const std::size_t entryAt = std::exchange(at, section.size());
  if (!IsTag(section, entryAt) || section.size() - entryAt < kResourceEntryHeaderSize)
    return Failure{"the resource section is damaged at byte " + std::to_string(entryAt)};
  const std::size_t size = WordAt(section, entryAt + 12);
  const std::size_t payloadAt = entryAt + kResourceEntryHeaderSize;
  // The subtraction cannot wrap, because the header was found to fit just above.
  if (size > section.size() - payloadAt)
    return Failure{"the resource section is damaged at byte " + std::to_string(entryAt) +
                   ": an entry runs past its end"};
  // A payload of 5 bytes takes up 8, so the next entry starts 8 bytes after its beginning. The
  // minimum covers a last entry whose padding is not there.
  at = std::min(section.size(), payloadAt + detail::PaddedToWord(size));
  return std::optional<ResourceEntry>(
      ResourceEntry{WordAt(section, entryAt + 4), WordAt(section, entryAt + 8), section.subspan(payloadAt, size)});
}

CExpected<std::span<const std::uint8_t>> FindResourceEntry(std::span<const std::uint8_t> section,
                                                           std::uint32_t type, std::uint32_t id) {
  CResourceEntryReader reader(section);
  for (;;) {
    const auto entry = reader.Next();
    if (!entry) return Failure{entry.Error()};
    // Two results are nested here: a failure is damage, while a success that holds nothing is the
    // end of the section.
    if (!*entry) break;
    if ((*entry)->type == type && (*entry)->id == id) return (*entry)->payload;
  }
  return Failure{"the module has no resource " + std::to_string(id) + " of type " + std::to_string(type)};
}

CExpected<Bitmap> DecodeBitmapPayload(std::span<const std::uint8_t> payload) {
  if (payload.size() < 12) return Failure{"the bitmap resource is too short"};
  const std::uint32_t width = WordAt(payload, 0);
  const std::uint32_t height = WordAt(payload, 4);
  const std::uint32_t paletteSize = WordAt(payload, 8);
  if (width == 0 || height == 0 || width > kMaxBitmapSide || height > kMaxBitmapSide) {
    return Failure{"the bitmap resource has no usable size (" + std::to_string(width) + " x " +
                   std::to_string(height) + ")"};
  }
  if (paletteSize == 0 || paletteSize > kMaxPaletteSize) {
    return Failure{"the bitmap resource has a palette of " + std::to_string(paletteSize) + " colours"};
  }
  const std::size_t pixelCount = static_cast<std::size_t>(width) * height;
  // A picture of 3 x 2 pixels with 2 colours needs 12 + 8 + 6 = 26 bytes exactly. The limits above
  // keep these sums small.
  if (payload.size() != 12 + 4 * static_cast<std::size_t>(paletteSize) + pixelCount) {
    return Failure{"the bitmap resource's size does not match its picture"};
  }
  std::vector<ColorRef> palette(paletteSize);
  for (std::size_t i = 0; i < palette.size(); ++i) palette[i] = WordAt(payload, 12 + 4 * i);
  const BitmapResource resource{0, static_cast<int>(width), static_cast<int>(height), palette,
                                payload.subspan(12 + 4 * static_cast<std::size_t>(paletteSize))};
  Bitmap bitmap = LoadBitmapReplacingColour(resource, 0, 0);
  // The sizes were checked above, so a different number of pixels is taken to mean an index beyond
  // the palette.
  if (bitmap.pixels.size() != pixelCount) return Failure{"the bitmap resource names a colour its palette lacks"};
  return bitmap;
}

}  // namespace platform::resources
