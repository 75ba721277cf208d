/*
 * Checks reading a file whole into a string and the two steps beneath it, opening a descriptor and
 * filling a buffer from it. Each test makes its own temporary folder, writes known bytes there and
 * compares what comes back. Failures are compared by errno value, so callers can tell a missing
 * file from an unreadable one.
 */
#include "platform/file/whole_file.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <cstddef>

#include "tests/platform/file/temporary_folder.h"

namespace platform::file::test {
namespace {

// The 20000 bytes need more than two reads of 8192. The NUL in front would cut the result to
// nothing if it were handled as a C string, and the differing last byte shows that the tail
// arrives.
TEST(WholeFile, ReadsEveryByteOfAFileLargerThanOneChunk) {
  CTemporaryFolder folder;
  std::string content(20000, 'x');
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

  // Linux lets a folder be opened read-only and refuses the read itself, so this error comes from
  // the reading step, not from the open.
  const CExpected<std::string> folderItself = ReadWholeFile(folder.Path());
  ASSERT_FALSE(folderItself);
  EXPECT_EQ(folderItself.ErrorCode(), EISDIR);
}

// The sizes sit on and beside 8192 and its double, where a loop that takes a full chunk for the
// end, or an empty read for an error, would go wrong. Size 0 must give an empty string, not a
// failure.
TEST(WholeFile, ReadsFilesThatEndOnAChunkAsWholeAsOthers) {
  CTemporaryFolder folder;
  for (const std::size_t size : {std::size_t{0}, std::size_t{1}, std::size_t{8191}, std::size_t{8192},
                                 std::size_t{8193}, std::size_t{16384}}) {
    const std::string content(size, 'z');
    WriteContents(folder.Path() / "store", content);
    const CExpected<std::string> read = ReadWholeFile(folder.Path() / "store");
    ASSERT_TRUE(read) << size;
    EXPECT_EQ(read->size(), size);
  }
}

// A blocking open of a FIFO for reading waits until a writer appears, and none ever does here, so
// a regression would hang this test. With no writer, a read reports end of file, hence 0 bytes and
// no error.
TEST(OpenForReading, OpensAFifoWithoutWaitingAndFindsItEmpty) {
  CTemporaryFolder folder;
  const std::filesystem::path fifo = folder.Path() / "fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const CExpected<CFileDescriptor> opened = OpenForReading(fifo);
  ASSERT_TRUE(opened) << opened.Error();
  char buffer[16];
  const CExpected<std::size_t> read = ReadFully(opened->Get(), buffer);
  ASSERT_TRUE(read) << read.Error();
  EXPECT_EQ(*read, 0u);

  EXPECT_EQ(OpenForReading(folder.Path() / "absent").ErrorCode(), ENOENT);
}

// With room for 9 and a file of 5 bytes the count is 5, and the dashes behind it are not part of
// the result. The file is opened anew for each size because reading moves the descriptor's offset.
TEST(ReadFully, FillsTheBufferOrStopsWhereTheFileEnds) {
  CTemporaryFolder folder;
  WriteContents(folder.Path() / "five", "12345");
  for (const auto& [room, expected] : {std::pair<std::size_t, std::string>{3, "123"}, {5, "12345"}, {9, "12345"}}) {
    const CExpected<CFileDescriptor> opened = OpenForReading(folder.Path() / "five");
    ASSERT_TRUE(opened);
    std::string buffer(room, '-');
    const CExpected<std::size_t> read = ReadFully(opened->Get(), buffer);
    ASSERT_TRUE(read) << read.Error();
    EXPECT_EQ(buffer.substr(0, *read), expected) << room;
  }
  // A descriptor the system refuses to read from is its failure.
  const CExpected<CFileDescriptor> folderItself = OpenForReading(folder.Path());
  ASSERT_TRUE(folderItself);
  char buffer[4];
  EXPECT_EQ(ReadFully(folderItself->Get(), buffer).ErrorCode(), EISDIR);
}

}  // namespace
}  // namespace platform::file::test
