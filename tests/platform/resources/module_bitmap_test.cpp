/*
 * Checks reading a bitmap out of a module file by ID, and splitting a resource location into
 * module path and ID. The refusals copy the plain module, change a field of its ELF header or cut
 * its length, write the result to a temporary file and match part of the error. The errors tell
 * apart a file that has no resource section from one whose section lacks the wanted entry.
 */
#include "platform/resources/module_bitmap.h"

#include <elf.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/text/utf.h"
#include "tests/platform/resources/test_plain_module_bitmap.h"

namespace platform::resources {
namespace {

namespace fs = std::filesystem;

const std::u16string kStringsModule = FromUtf8(ORVO_TEST_STRINGS_MODULE);
const std::u16string kPlainModule = FromUtf8(ORVO_TEST_PLAIN_MODULE);

std::vector<char> Bytes(const std::u16string& path) {
  std::ifstream in(ToUtf8(path), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(ModuleBitmap, IsReadFromTheModuleFileWithoutLoadingIt) {
  const auto bitmap = LoadModuleBitmap(kPlainModule, 5);
  ASSERT_TRUE(bitmap) << bitmap.Error();
  EXPECT_TRUE(bitmap.Error().empty());
  // Replacing colour 0 by 0 changes nothing, so this expands the same resource the module was
  // built from into its expected pixels.
  EXPECT_EQ(*bitmap, LoadBitmapReplacingColour(orvo::test::kPlainModuleBitmap, 0, 0));
  EXPECT_EQ(bitmap->width, 2);

  const auto otherId = LoadModuleBitmap(kPlainModule, 6);
  EXPECT_FALSE(otherId);
  EXPECT_EQ(otherId.Error(), "the module has no resource 6 of type 2");
  // This module has the resource section but only string entries in it, so the answer is the same
  // as for an unknown ID.
  const auto noBitmaps = LoadModuleBitmap(kStringsModule, 5);
  EXPECT_FALSE(noBitmaps);
  EXPECT_EQ(noBitmaps.Error(), "the module has no resource 5 of type 2");
  // The test program itself is a module file without resources.
  const std::string self = fs::read_symlink("/proc/self/exe").string();
  const auto noResources = LoadModuleBitmap(FromUtf8(self), 5);
  EXPECT_FALSE(noResources);
  EXPECT_EQ(noResources.Error(), self + " has no section orvo_resources");
}

TEST(ModuleBitmap, DamagedOrForeignFilesAreRefused) {
  const fs::path folder = fs::temp_directory_path() / ("orvo-module-bitmap-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  const std::vector<char> module = Bytes(kPlainModule);
  ASSERT_GT(module.size(), sizeof(Elf64_Ehdr));
  Elf64_Ehdr header{};
  std::memcpy(&header, module.data(), sizeof header);

  // Each call starts from a fresh copy of the module and the intact header, so a case differs from
  // a good file in just the fields its lambda sets.
  const auto withHeader = [&](auto change) {
    std::vector<char> bytes = module;
    Elf64_Ehdr changed = header;
    change(changed);
    std::memcpy(bytes.data(), &changed, sizeof changed);
    return bytes;
  };
  // The section table offset of 2^64 - 9 probes for overflow: adding even one 64-byte section
  // header wraps round to 55, which would look as if it were inside the file. A names index equal
  // to the section count is the first one out of range, as indices start at 0.
  const struct {
    const char* what;
    std::vector<char> bytes;
    const char* reason;
  } cases[] = {
      {"a text file", {'h', 'e', 'l', 'l', 'o'}, "is not a 64-bit little-endian module"},
      {"a header cut short", {module.begin(), module.begin() + 40}, "is not a 64-bit little-endian module"},
      {"a section table cut short", {module.begin(), module.end() - 100}, "cut short"},
      {"a section table past the end", withHeader([](Elf64_Ehdr& h) { h.e_shoff = ~0ull - 8; }), "cut short"},
      {"a huge section count", withHeader([](Elf64_Ehdr& h) { h.e_shnum = 0xFFFF; }), "cut short"},
      {"a foreign entry size", withHeader([](Elf64_Ehdr& h) { h.e_shentsize = 12; }), "no section table"},
      {"a names index out of range", withHeader([](Elf64_Ehdr& h) { h.e_shstrndx = h.e_shnum; }), "cut short"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path file = folder / "damaged.dll";
    // The temporary stream closes at the end of this statement, so the bytes are written out
    // before the load; trunc drops what the case before left in the file.
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(c.bytes.data(), static_cast<std::streamsize>(c.bytes.size()));
    const auto damaged = LoadModuleBitmap(FromUtf8(file.string()), 5);
    EXPECT_FALSE(damaged);
    EXPECT_NE(damaged.Error().find(c.reason), std::string::npos) << damaged.Error();
  }
  const auto missing = LoadModuleBitmap(FromUtf8((folder / "missing.dll").string()), 5);
  EXPECT_FALSE(missing);
  EXPECT_NE(missing.Error().find("cannot open"), std::string::npos) << missing.Error();
  const auto relative = LoadModuleBitmap(u"relative.dll", 5);
  EXPECT_FALSE(relative);
  EXPECT_EQ(relative.Error(), "not a full path: relative.dll");
  const auto device = LoadModuleBitmap(u"/dev/zero", 5);
  EXPECT_FALSE(device);
  EXPECT_EQ(device.Error(), "/dev/zero is a device, not a module file");
  fs::remove_all(folder);
}

TEST(ResourceLocation, IsTheModuleAndTheIdAfterItsLastComma) {
  // The number must fill the rest after the comma apart from spaces and tabs, and fit 32 bits:
  // 4294967295 is the largest taken, 4294967296 is refused. A path may hold commas of its own, as
  // /a,b/c.so does.
  const struct {
    std::u16string_view text;
    std::optional<std::u16string> module;
    std::uint32_t id;
  } cases[] = {
      {u"/opt/orvo/OrvoDiagnosticOCX.so, 102", u"/opt/orvo/OrvoDiagnosticOCX.so", 102},
      {u"/a,b/c.so,7", u"/a,b/c.so", 7},
      {u"/c.so,\t4294967295 ", u"/c.so", 4294967295u},
      {u"/c.so, 4294967296", std::nullopt, 0},
      {u"/c.so, 10x", std::nullopt, 0},
      {u"/c.so, ", std::nullopt, 0},
      {u"/c.so", std::nullopt, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(ToUtf8(std::u16string(c.text)));
    const auto location = ParseResourceLocation(c.text);
    ASSERT_EQ(location.has_value(), c.module.has_value());
    if (!location) continue;
    EXPECT_EQ(location->module, *c.module);
    EXPECT_EQ(location->id, c.id);
  }
}

}  // namespace
}  // namespace platform::resources
