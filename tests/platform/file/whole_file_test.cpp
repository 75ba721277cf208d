/*
 * Checks that ReadWholeFile returns the exact bytes of a file, and that a failed read carries the
 * errno value and its message.
 */
#include "platform/file/whole_file.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "tests/platform/file/temporary_folder.h"

namespace platform::file::test {
namespace {

TEST(WholeFile, ReadsEveryByteOfAFileLargerThanOneChunk) {
  CTemporaryFolder folder;
  std::string content(20000, 'x');
  // The leading zero byte would end a C string at once, and the distinct last byte shows that the
  // tail arrived.
  content[0] = '\0';
  content.back() = 'y';
  WriteContents(folder.Path() / "store", content);
  const CExpected<std::string> read = ReadWholeFile(folder.Path() / "store");
  ASSERT_TRUE(read) << read.Error();
  EXPECT_EQ(*read, content);
}

TEST(WholeFile, TellsAMissingFileFromOneThatCannotBeRead) {
  CTemporaryFolder folder;
  const CExpected<std::string> missing = ReadWholeFile(folder.Path() / "absent");
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.ErrorCode(), ENOENT);
  EXPECT_EQ(missing.Error(), "No such file or directory");

  // Linux lets a folder be opened for reading and refuses the read itself, so this error can arise
  // after a successful open.
  const CExpected<std::string> folderItself = ReadWholeFile(folder.Path());
  ASSERT_FALSE(folderItself);
  EXPECT_EQ(folderItself.ErrorCode(), EISDIR);
}

}  // namespace
}  // namespace platform::file::test
