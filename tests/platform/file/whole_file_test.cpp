#include "platform/file/whole_file.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "tests/platform/file/temporary_folder.h"

namespace platform::file::test {
namespace {

TEST(WholeFile, ReadsEveryByteOfAFileLargerThanOneChunk) {
  CTemporaryFolder folder;
  std::string content(20000, 'x');
  content[0] = '\0';
  content.back() = 'y';
  WriteContents(folder.Path() / "store", content);
  const CFileResult<std::string> read = ReadWholeFile(folder.Path() / "store");
  ASSERT_TRUE(read) << read.Status().Reason();
  EXPECT_EQ(*read, content);
}

TEST(WholeFile, TellsAMissingFileFromOneThatCannotBeRead) {
  CTemporaryFolder folder;
  const CFileResult<std::string> missing = ReadWholeFile(folder.Path() / "absent");
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.Status().Code(), ENOENT);
  EXPECT_EQ(missing.Status().Reason(), "No such file or directory");

  const CFileResult<std::string> folderItself = ReadWholeFile(folder.Path());
  ASSERT_FALSE(folderItself);
  EXPECT_EQ(folderItself.Status().Code(), EISDIR);
}

}  // namespace
}  // namespace platform::file::test
