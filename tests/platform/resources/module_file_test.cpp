/*
 * Checks the reader that takes a whole module file into memory. It tells apart four refusals, each
 * with its own message: a path that is not full, a file that cannot be opened, something other
 * than a regular file, and a file over the size limit. The tests work in a fresh temporary folder
 * from the fixture, which is removed with all it holds.
 */
#include "platform/resources/module_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/text/utf.h"

namespace platform::resources {
namespace {

namespace fs = std::filesystem;

class ModuleFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the chosen name over the six X's, so the pattern must be a writable array,
    // not a literal.
    char pattern[] = "/tmp/orvo-module-file-XXXXXX";
    folder = ::mkdtemp(pattern);
  }
  void TearDown() override { fs::remove_all(folder); }

  static std::u16string Path(const fs::path& path) { return FromUtf8(path.string()); }

  fs::path folder;
};

TEST_F(ModuleFileTest, ReadsAModuleFileWhole) {
  std::ifstream in(ORVO_TEST_PLAIN_MODULE, std::ios::binary);
  const std::vector<std::uint8_t> expected{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const auto bytes = ReadModuleFile(FromUtf8(ORVO_TEST_PLAIN_MODULE));
  ASSERT_TRUE(bytes) << bytes.Error();
  EXPECT_EQ(*bytes, expected);

  // An empty file is read successfully as no bytes; this reader does not judge whether the content
  // is a module.
  std::ofstream(folder / "empty.dll").close();
  const auto empty = ReadModuleFile(Path(folder / "empty.dll"));
  ASSERT_TRUE(empty) << empty.Error();
  EXPECT_TRUE(empty->empty());
}

TEST_F(ModuleFileTest, RefusesWhatIsNotAPlainFileWithoutWaiting) {
  // A FIFO without a writer would block a reader that opened it the ordinary way, forever.
  ASSERT_EQ(::mkfifo((folder / "fifo.dll").c_str(), 0600), 0);
  const struct {
    fs::path path;
    std::string kind;
  } cases[] = {
      {folder / "fifo.dll", "a FIFO"},
      {"/dev/zero", "a device"},
      {"/dev/null", "a device"},
      {folder, "a folder"},
  };
  for (const auto& c : cases) {
    const auto bytes = ReadModuleFile(Path(c.path));
    EXPECT_FALSE(bytes) << c.path;
    EXPECT_EQ(bytes.Error(), c.path.string() + " is " + c.kind + ", not a module file");
  }
}

TEST_F(ModuleFileTest, RefusesAFileAboveTheLimitBeforeReadingIt) {
  const fs::path huge = folder / "huge.dll";
  std::ofstream(huge).close();
  // Sparse: the size is there, the disk blocks are not.
  fs::resize_file(huge, kMaxModuleFileSize + 1);
  const auto bytes = ReadModuleFile(Path(huge));
  EXPECT_FALSE(bytes);
  EXPECT_EQ(bytes.Error(), huge.string() + " is larger than a module file may be (268435457 bytes, at most 268435456)");

  // The same file, now within the limit, is read whole although it is nothing but a hole, which
  // reads as zeros.
  fs::resize_file(huge, 4096);
  const auto small = ReadModuleFile(Path(huge));
  ASSERT_TRUE(small) << small.Error();
  EXPECT_EQ(small->size(), 4096u);
}

TEST_F(ModuleFileTest, RefusesAPathThatIsNotFull) {
  const struct {
    std::u16string path;
    std::string reason;
  } cases[] = {
      {u"VELMIRAb.dll", "not a full path: VELMIRAb.dll"},
      {u"shared/OCX/VELMIRAb.dll", "not a full path: shared/OCX/VELMIRAb.dll"},
      {u"", "not a full path: "},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadModuleFile(c.path).Error(), c.reason);
  // A full path gets past the first check, so the failure is now the open itself.
  EXPECT_NE(ReadModuleFile(Path(folder / "missing.dll")).Error().find("cannot open"), std::string::npos);
}

}  // namespace
}  // namespace platform::resources
