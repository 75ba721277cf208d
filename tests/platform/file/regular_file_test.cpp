/*
 * Checks ReadRegularFile, which measures a file, asks a callback for a buffer of that size and
 * fills it, and KindOfFile, which sorts mode bits into kinds. Files that are too large or not
 * regular must be turned down before the callback is asked for memory. The tests use real FIFOs,
 * sockets and devices, and a temporary folder for what they create.
 */
#include "platform/file/regular_file.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "tests/platform/file/temporary_folder.h"

namespace platform::file::test {
namespace {

using Step = RegularFileFailure::Step;

// The bytes ReadRegularFile gives, in a string the size the file had when it was measured.
CExpected<std::string, RegularFileFailure> Read(const std::filesystem::path& path, std::uint64_t limit) {
  std::string bytes;
  const CExpected<std::size_t, RegularFileFailure> read = ReadRegularFile(path, limit, [&](std::size_t size) {
    // The string must already have its full size when the span is handed out, as the bytes are
    // written straight into it.
    bytes.assign(size, '?');
    return std::span(bytes.data(), size);
  });
  if (!read) return read.GetFailure();
  // Cuts off the filler if fewer bytes were read than measured.
  bytes.resize(*read);
  return bytes;
}

TEST(RegularFile, ReadsARegularFileOfAtMostTheLimitWhole) {
  CTemporaryFolder folder;
  std::string content(70000, 'x');
  // The zero at the start shows that the contents are not treated as text, and the different last
  // byte that the end arrives too.
  content[0] = '\0';
  content.back() = 'y';
  WriteContents(folder.Path() / "data", content);
  // The limit is inclusive: 70000 bytes pass a limit of 70000, and below an empty file passes a
  // limit of 0.
  const auto atLimit = Read(folder.Path() / "data", content.size());
  ASSERT_TRUE(atLimit) << atLimit.Error();
  EXPECT_EQ(*atLimit, content);

  WriteContents(folder.Path() / "empty", "");
  const auto empty = Read(folder.Path() / "empty", 0);
  ASSERT_TRUE(empty) << empty.Error();
  EXPECT_EQ(*empty, "");
}

TEST(RegularFile, RefusesWhatIsNoRegularFileOrTooLargeBeforeReadingAByte) {
  CTemporaryFolder folder;
  const std::filesystem::path fifo = folder.Path() / "fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // One byte more than the limit of 100 used below.
  WriteContents(folder.Path() / "large", std::string(101, 'x'));
  const struct {
    std::filesystem::path path;
    Step step;
    FileKind kind;
    std::uint64_t size;
  } cases[] = {
      // A FIFO without a writer: reading it would wait for ever.
      {fifo, Step::NotRegular, FileKind::Fifo, 0},
      {"/dev/zero", Step::NotRegular, FileKind::CharacterDevice, 0},
      {folder.Path(), Step::NotRegular, FileKind::Folder, 0},
      {folder.Path() / "large", Step::TooLarge, FileKind::Regular, 101},
  };
  for (const auto& c : cases) {
    // Stays false as long as the callback is not called, which shows that the refusal came before
    // any buffer was requested.
    bool asked = false;
    const CExpected<std::size_t, RegularFileFailure> read = ReadRegularFile(c.path, 100, [&](std::size_t) {
      asked = true;
      return std::span<char>();
    });
    ASSERT_FALSE(read) << c.path;
    EXPECT_FALSE(asked) << c.path;
    EXPECT_EQ(read.GetFailure().step, c.step) << c.path;
    EXPECT_EQ(read.GetFailure().kind, c.kind) << c.path;
    EXPECT_EQ(read.GetFailure().size, c.size) << c.path;
  }
}

TEST(RegularFile, TellsTheKindOfEveryFileThatIsNotRegular) {
  CTemporaryFolder folder;
  const std::filesystem::path socketPath = folder.Path() / "socket";
  const int listening = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(listening, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // Strictly less, because strcpy also writes the terminating zero.
  ASSERT_LT(socketPath.string().size(), sizeof address.sun_path);
  std::strcpy(address.sun_path, socketPath.c_str());
  // Binding is what creates the socket file that stat then looks at.
  ASSERT_EQ(::bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  struct stat status {};
  ASSERT_EQ(::stat(socketPath.c_str(), &status), 0);
  EXPECT_EQ(KindOfFile(status.st_mode), FileKind::Socket);
  ::close(listening);
  // KindOfFile needs only mode bits, so these kinds are tested without creating such files; a
  // block device would need special rights. A link has no kind of its own and counts as Other.
  EXPECT_EQ(KindOfFile(S_IFBLK | 0600), FileKind::BlockDevice);
  EXPECT_EQ(KindOfFile(S_IFLNK | 0777), FileKind::Other);
  EXPECT_EQ(KindOfFile(S_IFREG | 0600), FileKind::Regular);
}

TEST(RegularFile, AFileThatCannotBeOpenedFailsWithTheSystemsReason) {
  CTemporaryFolder folder;
  const auto missing = Read(folder.Path() / "absent", 100);
  ASSERT_FALSE(missing);
  // The failure keeps the step that went wrong next to the system's error number and its text.
  EXPECT_EQ(missing.GetFailure().step, Step::Open);
  EXPECT_EQ(missing.ErrorCode(), ENOENT);
  EXPECT_EQ(missing.Error(), "No such file or directory");
}

}  // namespace
}  // namespace platform::file::test
