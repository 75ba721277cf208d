/*
 * Checks the byte format of resource entries in both directions: EncodeBitmapEntry builds an
 * entry, FindResourceEntry searches a section for a type and ID and gives the payload, and
 * DecodeBitmapPayload turns that into pixels. The damage tests start from the entry LineEntry
 * makes and overwrite words or cut bytes, so they depend on its exact layout: a 16-byte header,
 * then width, height and palette count, the palette, and one index byte per pixel.
 */
#include "platform/resources/resource_entry.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform::resources {
namespace {

using platform::ui::Rgb;

constexpr std::array<ColorRef, 2> kPalette{Rgb(0, 0, 0), Rgb(255, 255, 255)};
constexpr std::array<std::uint8_t, 3> kIndices{1, 0, 1};
constexpr BitmapResource kLine{9, 3, 1, kPalette, kIndices};
constexpr std::size_t kLineSize = BitmapEntrySize(kLine);

std::vector<std::uint8_t> LineEntry() {
  const auto entry = EncodeBitmapEntry<kLineSize>(kLine);
  return {entry.begin(), entry.end()};
}

void PutWord(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
}

TEST(ResourceEntry, ABitmapComesBackAsItWentIn) {
  static_assert(kLineSize == 16 + 12 + 8 + 4);  // three index bytes padded to a word
  std::vector<std::uint8_t> section(8, 0);  // padding the linker may put first
  const auto entry = LineEntry();
  section.insert(section.end(), entry.begin(), entry.end());
  const auto payload = FindResourceEntry(section, kResourceTypeBitmap, 9);
  ASSERT_TRUE(payload) << payload.Error();
  const auto bitmap = DecodeBitmapPayload(*payload);
  ASSERT_TRUE(bitmap) << bitmap.Error();
  EXPECT_EQ(*bitmap, (Bitmap{3, 1, {Rgb(255, 255, 255), Rgb(0, 0, 0), Rgb(255, 255, 255)}}));
}

TEST(ResourceEntry, TheFirstEntryOfATypeAndIdIsTheOneFound) {
  static constexpr std::array<std::uint8_t, 3> otherIndices{0, 0, 0};
  static constexpr BitmapResource black{9, 3, 1, kPalette, otherIndices};
  // Both entries have the same ID and size, so kLineSize serves for each; the pixels, all black or
  // not, show which one was found.
  const auto first = EncodeBitmapEntry<kLineSize>(black);
  std::vector<std::uint8_t> section(first.begin(), first.end());
  const auto second = LineEntry();
  section.insert(section.end(), second.begin(), second.end());
  const auto payload = FindResourceEntry(section, kResourceTypeBitmap, 9);
  ASSERT_TRUE(payload);
  EXPECT_EQ(DecodeBitmapPayload(*payload)->pixels, std::vector<ColorRef>(3, Rgb(0, 0, 0)));
  const auto otherId = FindResourceEntry(section, kResourceTypeBitmap, 10);
  EXPECT_FALSE(otherId);
  EXPECT_EQ(otherId.Error(), "the module has no resource 10 of type 2");
  // The ID alone is not enough: type 3 with ID 9 has no entry.
  EXPECT_FALSE(FindResourceEntry(section, 3, 9));
}

TEST(ResourceEntry, DamagedSectionsAreRefused) {
  // A size of 0xFFFFFFFF plus the 16-byte header is 15 in 32 bits, which would seem to fit the 40
  // bytes. The offset 99 lies past them, so nothing is overwritten there; 32 kept bytes hold the
  // header but not all 23 bytes of payload.
  const struct {
    const char* what;
    std::size_t offset;  // where a word is overwritten, or past the end for none
    std::uint32_t word;
    std::size_t keep;  // bytes kept of the entry
  } cases[] = {
      {"a wrong tag", 0, 0x53455258, kLineSize},
      {"a payload past the end", 12, 0x7FFFFFFF, kLineSize},
      {"a size that wraps around", 12, 0xFFFFFFFF, kLineSize},
      {"a header cut short", 99, 0, 10},
      {"a payload cut short", 99, 0, kLineSize - 8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::uint8_t> section = LineEntry();
    if (c.offset < section.size()) PutWord(section, c.offset, c.word);
    section.resize(c.keep);
    const auto damaged = FindResourceEntry(section, kResourceTypeBitmap, 9);
    EXPECT_FALSE(damaged);
    EXPECT_NE(damaged.Error().find("damaged"), std::string::npos) << damaged.Error();
  }
}

TEST(ResourceEntry, BitmapPayloadsThatDoNotAddUpAreRefused) {
  // An index is one byte, so it can name at most 256 colours and a palette of 257 is refused. With
  // width 4 the single row needs four index bytes where there are three.
  const struct {
    const char* what;
    std::size_t offset;  // into the payload
    std::uint32_t word;
    const char* reason;
  } cases[] = {
      {"no width", 0, 0, "no usable size"},
      {"a huge height", 4, 0x10000000, "no usable size"},
      {"an empty palette", 8, 0, "palette of 0"},
      {"a palette of 257", 8, 257, "palette of 257"},
      {"more pixels than bytes", 0, 4, "does not match"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::uint8_t> payload = LineEntry();
    // Drops the header and then the padding byte: 40 - 16 = 24, cut to 12 + 8 + 3 = 23, which
    // leaves one index byte for each of the three pixels.
    payload.erase(payload.begin(), payload.begin() + 16);
    payload.resize(12 + 8 + 3);
    PutWord(payload, c.offset, c.word);
    const auto refused = DecodeBitmapPayload(payload);
    EXPECT_FALSE(refused);
    EXPECT_NE(refused.Error().find(c.reason), std::string::npos) << refused.Error();
  }
  std::vector<std::uint8_t> payload = LineEntry();
  payload.erase(payload.begin(), payload.begin() + 16);
  payload.resize(12 + 8 + 3);
  // The indices start at 12 + 8 = 20, after the three leading words and the two palette colours.
  payload[21] = 2;  // the second pixel names a third colour of two
  const auto unknownColour = DecodeBitmapPayload(payload);
  EXPECT_FALSE(unknownColour);
  EXPECT_EQ(unknownColour.Error(), "the bitmap resource names a colour its palette lacks");
  const auto tooShort = DecodeBitmapPayload(std::vector<std::uint8_t>(11, 0));
  EXPECT_FALSE(tooShort);
  EXPECT_EQ(tooShort.Error(), "the bitmap resource is too short");
}

}  // namespace
}  // namespace platform::resources
