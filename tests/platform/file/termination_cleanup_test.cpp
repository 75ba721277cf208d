#include "platform/file/termination_cleanup.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/file/scratch_folder.h"
#include "tests/platform/file/temporary_folder.h"

namespace platform::file::test {
namespace {

namespace fs = std::filesystem;

// A program ended by each of the signals it catches removes what it marked, and only that, and
// is still seen to end by the signal.
TEST(TerminationCleanup, AnEndedProgramRemovesWhatItMarkedAndEndsByTheSignal) {
  for (const int ending : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(strsignal(ending));
    CTemporaryFolder folder;
    const fs::path file = folder.Path() / ".orvo-save-1-0123456789abcdef.tmp";
    const fs::path scratch = folder.Path() / "scratch";
    const fs::path unmarked = folder.Path() / "EventLog.txt";
    const fs::path released = folder.Path() / "released.txt";
    const pid_t child = ::fork();
    if (child == 0) {
      RemoveLeftoversOnTermination();
      WriteContents(file, "half a save");
      WriteContents(unmarked, "the user's file");
      WriteContents(released, "renamed into place");
      fs::create_directory(scratch);
      WriteContents(scratch / "EventLog.txt", "a log");
      WriteContents(scratch / ".orvo-save-1-0123456789abcdef.tmp", "half a log");
      const CLeftoverMark fileMark(file, CLeftoverMark::Kind::File);
      const CLeftoverMark folderMark(scratch, CLeftoverMark::Kind::Folder);
      CLeftoverMark releasedMark(released, CLeftoverMark::Kind::File);
      releasedMark.Clear();
      ::raise(ending);
      ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), ending);
    EXPECT_EQ(folder.Entries(), (std::vector<fs::path>{unmarked, released}));
  }
}

// A signal the program was started to ignore stays ignored: a job started with nohup runs on.
TEST(TerminationCleanup, AnIgnoredSignalStaysIgnored) {
  const pid_t child = ::fork();
  if (child == 0) {
    ::signal(SIGHUP, SIG_IGN);
    RemoveLeftoversOnTermination();
    ::raise(SIGHUP);
    ::_exit(7);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 7);
}

std::vector<fs::path> Sorted(std::vector<fs::path> paths) {
  std::sort(paths.begin(), paths.end());
  return paths;
}

// A scratch folder goes with everything in it; making one removes those that ended processes
// left in the temporary folder, and keeps a live process's.
TEST(ScratchFolder, IsRemovedWholeAndClearsWhatEndedProcessesLeft) {
  CTemporaryFolder temporary;
  const char* const earlier = std::getenv("TMPDIR");
  const std::string kept = earlier ? earlier : "";
  ::setenv("TMPDIR", temporary.Path().c_str(), 1);
  const pid_t ended = ::fork();
  if (ended == 0) ::_exit(0);
  ::waitpid(ended, nullptr, 0);
  const fs::path stale = temporary.Path() / ("orvo-scratch-" + std::to_string(ended) + "-0123456789abcdef");
  const fs::path live = temporary.Path() / ("orvo-scratch-" + std::to_string(::getppid()) + "-0123456789abcdef");
  const fs::path foreign = temporary.Path() / "orvo-scratch-of-someone";
  for (const fs::path& made : {stale, live, foreign}) {
    fs::create_directory(made);
    WriteContents(made / "EventLog.txt", "x");
  }
  {
    CExpected<CScratchFolder> scratch = CScratchFolder::Create();
    ASSERT_TRUE(scratch) << scratch.Error();
    EXPECT_EQ(scratch->Path().parent_path(), temporary.Path());
    EXPECT_EQ(fs::status(scratch->Path()).permissions(), fs::perms::owner_all);
    WriteContents(scratch->Path() / "EventLog.txt", "a log");
    EXPECT_EQ(Sorted({foreign, live, scratch->Path()}), temporary.Entries());
  }
  EXPECT_EQ(Sorted({foreign, live}), temporary.Entries());
  if (earlier) ::setenv("TMPDIR", kept.c_str(), 1); else ::unsetenv("TMPDIR");
}

}  // namespace
}  // namespace platform::file::test
