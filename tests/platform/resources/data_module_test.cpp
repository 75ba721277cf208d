/*
 * Checks that a module's string table is read as plain data: the file's bytes are parsed, its code
 * is not run and the file does not stay mapped. The good path goes through CDataModule::Load on a
 * real test module; the refusals patch or cut that module's bytes in memory and hand them to
 * CDataModule::FromFile. EntryOffsets finds where to patch, and the patches rely on an entry
 * having its tag at 0, the ID at 8 and the payload size at 12.
 */
#include "platform/resources/data_module.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

#include "platform/resources/module_section.h"
#include "platform/resources/resource_entry.h"
#include "platform/text/utf.h"
#include "tests/platform/resources/test_module_marker.h"

namespace platform::resources {
namespace {

namespace fs = std::filesystem;

const std::u16string kStringsModule = FromUtf8(ORVO_TEST_STRINGS_MODULE);
const std::u16string kPlainModule = FromUtf8(ORVO_TEST_PLAIN_MODULE);

std::vector<std::uint8_t> Bytes(const std::u16string& path) {
  std::ifstream in(ToUtf8(path), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The maps file lists resolved paths, so the path is made canonical first; a symlink or a dot
// segment would otherwise not match. The file must exist, or canonical throws.
bool IsMapped(const std::u16string& path) {
  std::ifstream maps("/proc/self/maps");
  std::stringstream content;
  content << maps.rdbuf();
  return content.str().find(fs::canonical(ToUtf8(path)).string()) != std::string::npos;
}

// Writes the value low byte first, whatever the host's byte order, so 65536 becomes 0, 0, 1, 0.
// The caller must leave four bytes from at.
void PutWord(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
}

// Where the entries start in the module's bytes (the test module's texts never hold the tag).
std::vector<std::size_t> EntryOffsets(const std::vector<std::uint8_t>& module) {
  std::vector<std::size_t> offsets;
  const auto section = FindModuleSection(module, kResourceSectionName);
  if (!section) return offsets;
  // The subtraction holds only because the section is a view into the module's own bytes. It turns
  // section offsets into file offsets, which the tests patch and cut at.
  const std::size_t sectionAt = static_cast<std::size_t>(section->data() - module.data());
  for (std::size_t at = 0; at + kResourceEntryHeaderSize <= section->size(); at += 4) {
    if (std::memcmp(section->data() + at, "ORES", 4) == 0) offsets.push_back(sectionAt + at);
  }
  return offsets;
}

TEST(DataModule, ReadsTheStringTableWithoutRunningOrMappingTheModule) {
  const orvo::test::CModuleMarker marker;
  const auto module = CDataModule::Load(kStringsModule);
  ASSERT_TRUE(module) << module.Error();
  EXPECT_EQ(FindString(module->Strings(), 100), u"Short");
  EXPECT_EQ(FindString(module->Strings(), 102), u"OB:\t\t\t");
  EXPECT_EQ(FindString(module->Strings(), 103), u"");
  EXPECT_FALSE(FindString(module->Strings(), 104));

  char16_t buffer[50];
  // The text has 70 units; a buffer of 50 takes 49 of them and the terminator.
  EXPECT_EQ(LoadStringW(module->Strings(), 101, buffer, 50), 49);
  EXPECT_EQ(std::u16string(buffer), u"A critical internal error occurs. The application");
  EXPECT_EQ(LoadStringW(module->Strings(), 103, buffer, 50), 0);

  EXPECT_FALSE(marker.Left());
  EXPECT_FALSE(IsMapped(kStringsModule));
}

TEST(DataModule, TextsStayAsReadWhenTheFileIsCutAfterwards) {
  const fs::path copy = fs::temp_directory_path() / ("orvo-data-module-" + std::to_string(::getpid()) + ".dll");
  fs::copy_file(ORVO_TEST_STRINGS_MODULE, copy, fs::copy_options::overwrite_existing);
  auto module = CDataModule::Load(FromUtf8(copy.string()));
  ASSERT_TRUE(module) << module.Error();
  // Had the file stayed mapped, reading a text beyond the new end could now raise a bus error. The
  // move then checks that the table's pointers still hold in the new object.
  fs::resize_file(copy, 100);
  CDataModule moved = std::move(*module);
  EXPECT_EQ(FindString(moved.Strings(), 101),
            u"A critical internal error occurs. The application can not be executed.");
  fs::remove(copy);
}

TEST(DataModule, WhatIsNotAWholeModuleWithAStringTableIsRefused) {
  const std::vector<std::uint8_t> module = Bytes(kStringsModule);
  const std::vector<std::size_t> entries = EntryOffsets(module);
  ASSERT_EQ(entries.size(), 4u);
  const std::size_t entry = entries[0];
  const auto changed = [&](std::size_t at, std::uint32_t word) {
    std::vector<std::uint8_t> bytes = module;
    PutWord(bytes, at, word);
    return bytes;
  };
  const auto cut = [&](std::size_t size) { return std::vector<std::uint8_t>(module.begin(), module.begin() + size); };
  // Offsets count from the first entry: plus 20 is its 16-byte header and four bytes more, so the
  // cut falls within the string table. Dropping just the last byte reaches the section table,
  // because that table ends the file. A size of 3 cannot be whole two-byte units.
  const struct {
    const char* what;
    std::vector<std::uint8_t> bytes;
    const char* reason;
  } cases[] = {
      {"not a module", {'V', 'E', 'L', 'M', 'I', 'R', 'A', '\n'}, "is not a 64-bit little-endian module"},
      {"an empty file", {}, "is not a 64-bit little-endian module"},
      {"cut in its header", cut(40), "is not a 64-bit little-endian module"},
      {"cut in its string table", cut(entry + 20), "cut short"},
      {"cut before its section table", cut(module.size() - 1), "cut short in its section table"},
      {"a string running past the section", changed(entry + 12, 0x7FFFFFF0), "damaged string table"},
      {"a string of an odd size", changed(entry + 12, 3), "damaged string table"},
      {"a broken tag", changed(entry, 0x53455258), "damaged string table"},
      {"a string ID beyond 16 bits", changed(entry + 8, 65536), "string 65536 is beyond the largest ID 65535"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto loaded = CDataModule::FromFile(c.bytes);
    EXPECT_FALSE(loaded);
    EXPECT_NE(loaded.Error().find(c.reason), std::string::npos) << loaded.Error();
  }

  const auto plain = CDataModule::Load(kPlainModule);
  EXPECT_FALSE(plain);
  EXPECT_EQ(plain.Error(), ORVO_TEST_PLAIN_MODULE " holds no string table");
}

TEST(DataModule, AStringIdGivenTwiceIsRefused) {
  std::vector<std::uint8_t> module = Bytes(kStringsModule);
  const std::vector<std::size_t> entries = EntryOffsets(module);
  ASSERT_EQ(entries.size(), 4u);
  // Copies the first entry's ID over the second's and leaves tag, size and text intact, so the
  // duplicate is the only thing wrong.
  std::copy_n(module.begin() + static_cast<std::ptrdiff_t>(entries[0] + 8), 4,
              module.begin() + static_cast<std::ptrdiff_t>(entries[1] + 8));
  const auto loaded = CDataModule::FromFile(module);
  EXPECT_FALSE(loaded);
  EXPECT_NE(loaded.Error().find("appears twice"), std::string::npos) << loaded.Error();
}

}  // namespace
}  // namespace platform::resources
