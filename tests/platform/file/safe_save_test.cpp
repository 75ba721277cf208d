#include "platform/file/safe_save.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "tests/platform/file/temporary_folder.h"

namespace platform::file::test {
namespace {

namespace fs = std::filesystem;

// A write that hands the bytes on a few at a time, interrupted before every other piece, and
// reports a full device once its budget is spent; a budget of "silent" makes a write return 0.
struct UnreliableDevice {
  static inline std::size_t budget = 0;
  static inline bool silentWhenFull = false;
  static inline int calls = 0;

  static ssize_t Write(int descriptor, const void* data, std::size_t size) {
    if (++calls % 2 == 1) {
      errno = EINTR;
      return -1;
    }
    if (budget == 0) {
      if (silentWhenFull) return 0;
      errno = ENOSPC;
      return -1;
    }
    const std::size_t taken = std::min({size, budget, std::size_t{3}});
    budget -= taken;
    return ::write(descriptor, data, taken);
  }
  static void Reset(std::size_t bytes, bool silent = false) {
    budget = bytes;
    silentWhenFull = silent;
    calls = 0;
  }
};

// A folder that refuses new files, the way a shared log folder or a read-only mount does; files
// that exist already may still be opened, unless the whole mount refuses writing.
struct RefusingFolder {
  static inline int newFileError = EACCES;
  static inline int existingFileError = 0;
  static int Open(const char* path, int flags, mode_t mode) {
    const int refusal = (flags & O_CREAT) != 0 ? newFileError : existingFileError;
    if (refusal != 0) {
      errno = refusal;
      return -1;
    }
    return ::open(path, flags, mode);
  }
  static void Reset(int newFiles, int existingFiles) {
    newFileError = newFiles;
    existingFileError = existingFiles;
  }
};

constexpr FileCalls kUnreliableDevice{+[](const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); },
                                      UnreliableDevice::Write};
constexpr FileCalls kRefusingFolder{RefusingFolder::Open, +[](int descriptor, const void* data, std::size_t size) {
                                      return ::write(descriptor, data, size);
                                    }};

SaveOptions Through(const FileCalls& calls, InPlaceFallback fallback = InPlaceFallback::Allowed) {
  SaveOptions options;
  options.calls = &calls;
  options.fallback = fallback;
  return options;
}

SaveOptions NewFileMode(mode_t mode) {
  SaveOptions options;
  options.newFileMode = mode;
  return options;
}

class SafeSaveTest : public ::testing::Test {
 protected:
  // The whole save, or the reason it failed.
  std::string Save(const fs::path& path, std::string_view bytes, SaveOptions options = {}) {
    CSafeSave file(options);
    CExpected<void> status = file.Open(path);
    if (status) status = file.Write(bytes);
    if (status) status = file.Commit();
    return status ? "saved" : status.Error();
  }

  CTemporaryFolder folder;
  const fs::path target = folder.Path() / "EventLog.txt";
};

TEST_F(SafeSaveTest, ReplacesAnExistingFileOnlyWhenCommitted) {
  WriteContents(target, "earlier log");
  CSafeSave file;
  ASSERT_TRUE(file.Open(target));
  EXPECT_EQ(file.CurrentWay(), CSafeSave::Way::ReplacingByRename);
  ASSERT_TRUE(file.Write("new"));
  ASSERT_TRUE(file.Write(" log"));
  EXPECT_EQ(Contents(target), "earlier log");
  ASSERT_TRUE(file.Commit());
  EXPECT_EQ(Contents(target), "new log");
  EXPECT_EQ(folder.Entries(), std::vector<fs::path>{target});
}

TEST_F(SafeSaveTest, AnAbandonedSaveLeavesNothingBehind) {
  WriteContents(target, "earlier log");
  {
    CSafeSave explicitly;
    ASSERT_TRUE(explicitly.Open(target) && explicitly.Write("new"));
    explicitly.Abandon();
    EXPECT_EQ(explicitly.Commit().ErrorCode(), EBADF);
    EXPECT_EQ(explicitly.Write("more").ErrorCode(), EBADF);
  }
  {
    CSafeSave destroyed;
    ASSERT_TRUE(destroyed.Open(target) && destroyed.Write("new"));
  }
  EXPECT_EQ(Contents(target), "earlier log");
  EXPECT_EQ(folder.Entries(), std::vector<fs::path>{target});
}

// A device that fails with a reason and one that simply stops taking bytes both end the save the
// same way: the earlier file stays, the reason is a full device, nothing is left behind.
TEST_F(SafeSaveTest, AFullDeviceKeepsTheEarlierFileAndSaysWhy) {
  for (const bool silent : {false, true}) {
    SCOPED_TRACE(silent ? "write returns 0" : "write fails with ENOSPC");
    WriteContents(target, "earlier log");
    UnreliableDevice::Reset(5, silent);
    EXPECT_EQ(Save(target, "Diagnostic buffer", Through(kUnreliableDevice)), "No space left on device");
    EXPECT_EQ(Contents(target), "earlier log");
    EXPECT_EQ(folder.Entries(), std::vector<fs::path>{target});
  }
}

TEST_F(SafeSaveTest, CarriesOnAfterShortAndInterruptedWrites) {
  UnreliableDevice::Reset(1000);
  EXPECT_EQ(Save(target, "Diagnostic", Through(kUnreliableDevice)), "saved");
  EXPECT_EQ(Contents(target), "Diagnostic");
}

TEST_F(SafeSaveTest, RefusesWhatCannotTakeTheNameWithTheSystemsReason) {
  EXPECT_EQ(Save(folder.Path() / "gone" / "EventLog.txt", "x"), "No such file or directory");
  EXPECT_TRUE(folder.Entries().empty());

  fs::create_directory(target);
  WriteContents(target / "inside.txt", "kept");
  EXPECT_EQ(Save(target, "x"), "Is a directory");
  EXPECT_EQ(Contents(target / "inside.txt"), "kept");
  EXPECT_EQ(folder.Entries(), std::vector<fs::path>{target});
}

// No write permission at all is a refusal even for the superuser, who could otherwise write it.
TEST_F(SafeSaveTest, AFileWithoutWritePermissionIsNotReplaced) {
  WriteContents(target, "kept");
  fs::permissions(target, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  EXPECT_EQ(Save(target, "x"), "Permission denied");
  EXPECT_EQ(Contents(target), "kept");
  EXPECT_EQ(folder.Entries(), std::vector<fs::path>{target});
}

TEST_F(SafeSaveTest, NewFilesFollowTheCreationMaskOrTheGivenModeAndOldOnesKeepTheirs) {
  const mode_t previous = ::umask(027);
  const std::string masked = Save(target, "x");
  const std::string fixed = Save(folder.Path() / "store.reg", "x", NewFileMode(0604));
  ::umask(previous);
  ASSERT_EQ(masked, "saved");
  ASSERT_EQ(fixed, "saved");
  EXPECT_EQ(fs::status(target).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(fs::status(folder.Path() / "store.reg").permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);

  fs::permissions(target, fs::perms::owner_write | fs::perms::owner_read | fs::perms::others_read);
  ASSERT_EQ(Save(target, "new", NewFileMode(0644)), "saved");
  EXPECT_EQ(Contents(target), "new");
  EXPECT_EQ(fs::status(target).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
}

TEST_F(SafeSaveTest, ALinkStaysAndLeadsToTheNewFile) {
  const fs::path logs = folder.Path() / "logs";
  fs::create_directory(logs);
  const fs::path real = logs / "plant.txt";
  WriteContents(real, "earlier log");
  fs::create_symlink("logs/plant.txt", folder.Path() / "relative");
  fs::create_symlink(folder.Path() / "relative", target);
  ASSERT_EQ(Save(target, "new"), "saved");
  EXPECT_TRUE(fs::is_symlink(target));
  EXPECT_EQ(Contents(real), "new");
  EXPECT_EQ(fs::directory_iterator(logs)->path(), real);
}

TEST_F(SafeSaveTest, ALinkThatLeadsNowhereStaysAndGetsItsTargetCreated) {
  fs::create_symlink("later.txt", target);
  ASSERT_EQ(Save(target, "new"), "saved");
  EXPECT_TRUE(fs::is_symlink(target));
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder.Path() / "later.txt")));
  EXPECT_EQ(Contents(folder.Path() / "later.txt"), "new");

  fs::create_symlink("loop", folder.Path() / "loop");
  EXPECT_EQ(Save(folder.Path() / "loop", "x"), "Too many levels of symbolic links");
}

TEST_F(SafeSaveTest, WritesBesideAPathWithoutAFolder) {
  const fs::path previous = fs::current_path();
  fs::current_path(folder.Path());
  const std::string saved = Save("EventLog.txt", "new");
  fs::current_path(previous);
  ASSERT_EQ(saved, "saved");
  EXPECT_EQ(Contents(target), "new");
}

// Renaming gives the chosen name a new file; the other names of the earlier one keep what it held.
TEST_F(SafeSaveTest, AReplacedFilesOtherHardLinksKeepTheEarlierContents) {
  WriteContents(target, "earlier log");
  fs::create_hard_link(target, folder.Path() / "other-name.txt");
  ASSERT_EQ(Save(target, "new"), "saved");
  EXPECT_EQ(Contents(target), "new");
  EXPECT_EQ(Contents(folder.Path() / "other-name.txt"), "earlier log");
}

// A pipe or a device is written into, as the shell's redirection would, and stays what it was.
TEST_F(SafeSaveTest, SpecialFilesAreWrittenInPlaceAndNeverReplaced) {
  const fs::path pipe = folder.Path() / "pipe";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const CFileDescriptor reader(::open(pipe.c_str(), O_RDONLY | O_NONBLOCK));
  ASSERT_TRUE(reader.Valid());
  CSafeSave file;
  ASSERT_TRUE(file.Open(pipe));
  EXPECT_EQ(file.CurrentWay(), CSafeSave::Way::WritingInPlace);
  ASSERT_TRUE(file.Write("bytes"));
  ASSERT_TRUE(file.Commit());
  char received[16] = {};
  EXPECT_EQ(::read(reader.Get(), received, sizeof received), 5);
  EXPECT_STREQ(received, "bytes");
  EXPECT_TRUE(fs::is_fifo(fs::symlink_status(pipe)));

  fs::create_symlink("/dev/null", folder.Path() / "discard");
  EXPECT_EQ(Save(folder.Path() / "discard", "bytes"), "saved");
  EXPECT_EQ(Save("/dev/null", "bytes"), "saved");
  EXPECT_TRUE(fs::is_symlink(folder.Path() / "discard"));
  EXPECT_TRUE(fs::is_character_file(fs::symlink_status("/dev/null")));

  EXPECT_EQ(Save("/dev/full", "bytes"), "No space left on device");
  EXPECT_TRUE(fs::is_character_file(fs::symlink_status("/dev/full")));
  EXPECT_EQ(folder.Entries(), (std::vector<fs::path>{folder.Path() / "discard", pipe}));
}

// Nobody reads the pipe: the save is refused at once instead of waiting for a reader forever.
TEST_F(SafeSaveTest, APipeNobodyReadsIsRefusedWithoutWaiting) {
  const fs::path pipe = folder.Path() / "pipe";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  EXPECT_EQ(Save(pipe, "bytes"), "No such device or address");
  EXPECT_TRUE(fs::is_fifo(fs::symlink_status(pipe)));
}

// A writable file in a folder that takes no new files is written in place, emptied first, so
// every hard link sees the new contents; a store that forbids that keeps its file.
TEST_F(SafeSaveTest, AFolderThatTakesNoNewFilesFallsBackToWritingInPlace) {
  WriteContents(target, "a much longer earlier log");
  fs::create_hard_link(target, folder.Path() / "other-name.txt");
  RefusingFolder::Reset(EACCES, 0);
  const SaveOptions refusing = Through(kRefusingFolder);
  CSafeSave file(refusing);
  ASSERT_TRUE(file.Open(target));
  EXPECT_EQ(file.CurrentWay(), CSafeSave::Way::WritingInPlace);
  ASSERT_TRUE(file.Write("new") && file.Commit());
  EXPECT_EQ(Contents(target), "new");
  EXPECT_EQ(Contents(folder.Path() / "other-name.txt"), "new");

  EXPECT_EQ(Save(target, "refused", Through(kRefusingFolder, InPlaceFallback::Refused)),
            "Permission denied");
  EXPECT_EQ(Contents(target), "new");
  EXPECT_EQ(Save(folder.Path() / "new.txt", "x", refusing), "Permission denied");
  EXPECT_EQ(folder.Entries(), (std::vector<fs::path>{target, folder.Path() / "other-name.txt"}));
}

// A temporary file that cannot be made for want of space, inodes, descriptors or memory fails
// the save with the system's reason: writing in place would empty the earlier file and then fail
// the same way. Only a folder that refuses us a new entry lets the file be written in place.
TEST_F(SafeSaveTest, OnlyAFolderThatRefusesNewEntriesLetsTheFileBeWrittenInPlace) {
  const struct {
    int error;
    const char* reason;
  } kLacks[] = {{ENOSPC, "No space left on device"}, {EDQUOT, "Disk quota exceeded"},
                {ENFILE, "Too many open files in system"}, {EMFILE, "Too many open files"},
                {ENOMEM, "Cannot allocate memory"}, {EIO, "Input/output error"}};
  for (const auto& lack : kLacks) {
    SCOPED_TRACE(lack.reason);
    WriteContents(target, "the earlier log, whole");
    RefusingFolder::Reset(lack.error, 0);
    EXPECT_EQ(Save(target, "new", Through(kRefusingFolder)), lack.reason);
    EXPECT_EQ(Contents(target), "the earlier log, whole");
    EXPECT_EQ(Save(folder.Path() / "new.txt", "new", Through(kRefusingFolder)), lack.reason);
    EXPECT_EQ(folder.Entries(), std::vector<fs::path>{target});
  }
  for (const int refusal : {EACCES, EPERM}) {
    SCOPED_TRACE(refusal);
    WriteContents(target, "the earlier log, whole");
    RefusingFolder::Reset(refusal, 0);
    EXPECT_EQ(Save(target, "new", Through(kRefusingFolder)), "saved");
    EXPECT_EQ(Contents(target), "new");
  }
}

// A mount whose inodes are all taken: the temporary file cannot be made, and the earlier log
// stays as it was. Mounting needs the superuser, as the CI machine runs the tests.
TEST_F(SafeSaveTest, AFilesystemWithoutFreeInodesKeepsTheEarlierFileWhole) {
  if (::geteuid() != 0) GTEST_SKIP() << "mounting a small filesystem needs the superuser";
  const fs::path mountPoint = folder.Path() / "full";
  fs::create_directory(mountPoint);
  // The folder itself takes one inode, the earlier log and a filler the other two.
  ASSERT_EQ(::mount("orvo-full", mountPoint.c_str(), "tmpfs", 0, "size=1m,nr_inodes=3"), 0) << std::strerror(errno);
  struct Unmount {
    const fs::path& at;
    ~Unmount() { ::umount2(at.c_str(), MNT_DETACH); }
  } unmount{mountPoint};
  const fs::path log = mountPoint / "EventLog.txt";
  WriteContents(log, std::string(4096 * 3, 'e'));
  WriteContents(mountPoint / "filler", "f");
  ASSERT_TRUE(fs::exists(mountPoint / "filler"));

  EXPECT_EQ(Save(log, std::string(4096 * 8, 'n')), "No space left on device");
  EXPECT_EQ(Contents(log), std::string(4096 * 3, 'e'));
}

// A read-only mount says so, for a file that exists and for one that does not.
TEST_F(SafeSaveTest, AReadOnlyMountIsReportedAsSuch) {
  WriteContents(target, "kept");
  RefusingFolder::Reset(EROFS, EROFS);
  const SaveOptions readOnly = Through(kRefusingFolder);
  EXPECT_EQ(Save(target, "x", readOnly), "Read-only file system");
  EXPECT_EQ(Save(folder.Path() / "new.txt", "x", readOnly), "Read-only file system");
  EXPECT_EQ(Contents(target), "kept");
  EXPECT_EQ(folder.Entries(), std::vector<fs::path>{target});
}

// A save killed half-way leaves its temporary file and the earlier file intact; the next save
// into the folder clears the leftover away.
TEST_F(SafeSaveTest, TheNextSaveRemovesWhatAKilledSaveLeftBehind) {
  WriteContents(target, "earlier log");
  const pid_t child = ::fork();
  if (child == 0) {
    CSafeSave dying;
    const bool written = dying.Open(target) && dying.Write("half of the new");
    ::_exit(written ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  const std::vector<fs::path> left = folder.Entries();
  ASSERT_EQ(left.size(), 2u);
  EXPECT_EQ(Contents(target), "earlier log");

  ASSERT_EQ(Save(target, "new"), "saved");
  EXPECT_EQ(Contents(target), "new");
  EXPECT_EQ(folder.Entries(), std::vector<fs::path>{target});
}

}  // namespace
}  // namespace platform::file::test
