/*
 * Tests the log file on its own, without dialog or control: open it for a path, write UTF-16 text,
 * then commit or abandon. Until the commit, whatever has the target's name stays as it was, and
 * after a failure or an abandoned file the folder must hold nothing new. Each step returns whether
 * it succeeded and puts the system's reason into the `error` string passed to it. Some tests
 * replace the write call with a device that delivers short, interrupted and failing writes on
 * demand.
 */
#include "dialog/event_log_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

namespace orvo {
namespace {

namespace fs = std::filesystem;

std::vector<unsigned char> Bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const fs::path& path, std::string_view content) {
  std::ofstream(path, std::ios::binary) << content;
}

// The order of a directory iterator is unspecified, so the tests compare folders with a single
// entry at most.
std::vector<fs::path> Entries(const fs::path& folder) {
  return {fs::directory_iterator(folder), fs::directory_iterator()};
}

// A write that hands the bytes on a few at a time, interrupted before every other piece, and
// reports a full device once its budget is spent.
struct UnreliableDevice {
  static inline std::size_t budget = 0;
  static inline int calls = 0;
  static inline std::vector<unsigned char> accepted;

  static ssize_t Write(int, const void* data, std::size_t size) {
    // The odd calls fail with EINTR and take nothing, so a caller must repeat the same bytes. The
    // even ones take 3 bytes at most, which splits the two-byte characters: 8 bytes go as 3, 3 and
    // 2, in six calls.
    if (++calls % 2 == 1) {
      errno = EINTR;
      return -1;
    }
    if (budget == 0) {
      errno = ENOSPC;
      return -1;
    }
    const std::size_t taken = std::min({size, budget, std::size_t{3}});
    const auto* bytes = static_cast<const unsigned char*>(data);
    accepted.insert(accepted.end(), bytes, bytes + taken);
    budget -= taken;
    return static_cast<ssize_t>(taken);
  }
  static void Reset(std::size_t bytes) {
    // The counters are static and outlive a test, so each test that uses the device resets them
    // first.
    budget = bytes;
    calls = 0;
    accepted.clear();
  }
};

class EventLogFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "eventlogXXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder = pattern;
    target = folder / "EventLog.txt";
  }
  void TearDown() override { fs::remove_all(folder); }

  fs::path folder;
  fs::path target;
  std::string error;
};

TEST_F(EventLogFileTest, WritesLittleEndianCodeUnitsWithoutAByteOrderMark) {
  CEventLogFile file;
  ASSERT_TRUE(file.Open(target, error)) << error;
  ASSERT_TRUE(file.Write(u"D", error)) << error;
  // The euro sign 20AC is stored as AC 20. The last character lies beyond 16 bits and becomes the
  // surrogate pair D83D DE00, stored as 3D D8 00 DE.
  ASSERT_TRUE(file.Write(u"\u20AC\r\n\U0001F600", error)) << error;
  ASSERT_TRUE(file.Commit(error)) << error;
  EXPECT_EQ(Bytes(target), (std::vector<unsigned char>{0x44, 0x00, 0xAC, 0x20, 0x0D, 0x00, 0x0A,
                                                       0x00, 0x3D, 0xD8, 0x00, 0xDE}));
  EXPECT_EQ(Entries(folder), std::vector<fs::path>{target});
}

TEST_F(EventLogFileTest, ReplacesAnExistingFileOnlyWhenCommitted) {
  WriteFile(target, "earlier log");
  CEventLogFile file;
  ASSERT_TRUE(file.Open(target, error)) << error;
  ASSERT_TRUE(file.Write(u"DE", error)) << error;
  // The new text has been accepted by now, but the target must still show the earlier log.
  EXPECT_EQ(Bytes(target), (std::vector<unsigned char>{'e', 'a', 'r', 'l', 'i', 'e', 'r', ' ',
                                                       'l', 'o', 'g'}));
  ASSERT_TRUE(file.Commit(error)) << error;
  EXPECT_EQ(Bytes(target), (std::vector<unsigned char>{0x44, 0x00, 0x45, 0x00}));
  EXPECT_EQ(Entries(folder), std::vector<fs::path>{target});
}

TEST_F(EventLogFileTest, AnAbandonedFileLeavesNothingBehind) {
  WriteFile(target, "earlier log");
  {
    CEventLogFile explicitly;
    ASSERT_TRUE(explicitly.Open(target, error)) << error;
    ASSERT_TRUE(explicitly.Write(u"new", error)) << error;
    explicitly.Abandon();
    // Abandoning is final: a commit after it fails and leaves the earlier log alone.
    EXPECT_FALSE(explicitly.Commit(error));
  }
  {
    // Going out of scope without a commit has to clean up just as an explicit Abandon does.
    CEventLogFile destroyed;
    ASSERT_TRUE(destroyed.Open(target, error)) << error;
    ASSERT_TRUE(destroyed.Write(u"new", error)) << error;
  }
  EXPECT_EQ(Bytes(target).size(), 11u);
  EXPECT_EQ(Entries(folder), std::vector<fs::path>{target});
}

TEST_F(EventLogFileTest, AFullDeviceKeepsTheEarlierFileAndSaysWhy) {
  WriteFile(target, "earlier log");
  // The text needs 20 bytes. The device takes 3, then the remaining 2 of its budget, and then
  // reports itself full.
  UnreliableDevice::Reset(5);
  CEventLogFile file(UnreliableDevice::Write);
  ASSERT_TRUE(file.Open(target, error)) << error;
  EXPECT_FALSE(file.Write(u"Diagnostic", error));
  EXPECT_EQ(error, "No space left on device");
  // A failed write also bars the commit, so a log cut short cannot replace a complete one.
  EXPECT_FALSE(file.Commit(error));
  EXPECT_EQ(Bytes(target).size(), 11u);
  EXPECT_EQ(Entries(folder), std::vector<fs::path>{target});
}

TEST_F(EventLogFileTest, CarriesOnAfterShortAndInterruptedWrites) {
  UnreliableDevice::Reset(1000);
  CEventLogFile file(UnreliableDevice::Write);
  ASSERT_TRUE(file.Open(target, error)) << error;
  ASSERT_TRUE(file.Write(u"Diag", error)) << error;
  EXPECT_EQ(UnreliableDevice::accepted,
            (std::vector<unsigned char>{'D', 0, 'i', 0, 'a', 0, 'g', 0}));
}

TEST_F(EventLogFileTest, CannotOpenInAFolderThatDoesNotExist) {
  CEventLogFile file;
  EXPECT_FALSE(file.Open(folder / "gone" / "EventLog.txt", error));
  EXPECT_EQ(error, "No such file or directory");
  // After a failed Open a Write has to fail too, not write somewhere else.
  EXPECT_FALSE(file.Write(u"D", error));
  EXPECT_TRUE(Entries(folder).empty());
}

TEST_F(EventLogFileTest, AFailedCommitKeepsWhatHasTheName) {
  fs::create_directory(target);
  WriteFile(target / "inside.txt", "kept");
  CEventLogFile file;
  // A directory under the target's name goes unnoticed by Open and Write; only the commit runs
  // into it, and must then remove what it had prepared.
  ASSERT_TRUE(file.Open(target, error)) << error;
  ASSERT_TRUE(file.Write(u"D", error)) << error;
  EXPECT_FALSE(file.Commit(error));
  EXPECT_EQ(error, "Is a directory");
  EXPECT_EQ(Entries(folder), std::vector<fs::path>{target});
  EXPECT_EQ(Bytes(target / "inside.txt").size(), 4u);
}

TEST_F(EventLogFileTest, CreatesTheFileAsTheFileCreationMaskAllows) {
  // The mask belongs to the whole process, so it is put back before the first ASSERT, which could
  // leave the test early. It takes write from the group and everything from others: 0666 becomes
  // 0640.
  const mode_t previous = umask(027);
  CEventLogFile file;
  const bool opened = file.Open(target, error);
  const bool committed = opened && file.Commit(error);
  umask(previous);
  ASSERT_TRUE(committed) << error;
  EXPECT_EQ(fs::status(target).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(EventLogFileTest, AReplacedFileKeepsItsPermissions) {
  WriteFile(target, "earlier log");
  // Group read without others' read differs from what the common mask 022 gives a new file (0644),
  // so the permissions must have been taken over from the earlier one.
  fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  CEventLogFile file;
  ASSERT_TRUE(file.Open(target, error) && file.Write(u"D", error) && file.Commit(error)) << error;
  EXPECT_EQ(Bytes(target), (std::vector<unsigned char>{0x44, 0x00}));
  EXPECT_EQ(fs::status(target).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(EventLogFileTest, AReadOnlyFileIsNotReplaced) {
  WriteFile(target, "kept");
  fs::permissions(target, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  CEventLogFile file;
  // Replacing a file by renaming needs rights on the folder only, so the file's own write
  // protection has to be checked separately, and already here, before anything is written.
  EXPECT_FALSE(file.Open(target, error));
  EXPECT_EQ(error, "Permission denied");
  EXPECT_EQ(Bytes(target), (std::vector<unsigned char>{'k', 'e', 'p', 't'}));
  EXPECT_EQ(Entries(folder), std::vector<fs::path>{target});
}

TEST_F(EventLogFileTest, ALinkStaysAndLeadsToTheNewLog) {
  const fs::path logs = folder / "logs";
  fs::create_directory(logs);
  const fs::path real = logs / "plant.txt";
  WriteFile(real, "earlier log");
  fs::create_symlink(real, target);
  CEventLogFile file;
  ASSERT_TRUE(file.Open(target, error) && file.Write(u"D", error) && file.Commit(error)) << error;
  // The commit has to replace the file the link leads to. Renaming onto the link's own name would
  // turn it into a regular file and leave the real log old.
  EXPECT_TRUE(fs::is_symlink(target));
  EXPECT_EQ(Bytes(real), (std::vector<unsigned char>{0x44, 0x00}));
  EXPECT_EQ(Entries(logs), std::vector<fs::path>{real});
}

TEST_F(EventLogFileTest, WritesBesideAPathWithoutAFolder) {
  const fs::path previous = fs::current_path();
  // A bare file name has an empty parent path, so the log must go to the current folder. That
  // folder is process-wide too, hence it is restored before the ASSERT.
  fs::current_path(folder);
  CEventLogFile file;
  const bool committed = file.Open("EventLog.txt", error) && file.Write(u"D", error) &&
                         file.Commit(error);
  fs::current_path(previous);
  ASSERT_TRUE(committed) << error;
  EXPECT_EQ(Bytes(target), (std::vector<unsigned char>{0x44, 0x00}));
}

}  // namespace
}  // namespace orvo
