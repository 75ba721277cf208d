/*
 * Checks the names given to temporary save files and the sweep that deletes the ones left by ended
 * processes. Each name carries a process id, so the tests make names for an ended process, the
 * running one and its parent, then see which files survive in a scratch folder. NameOf spells the
 * name format by hand, so it has to change together with the format that TemporaryOwner accepts.
 */
#include "platform/file/save_leftovers.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <string>

#include "tests/platform/file/temporary_folder.h"

namespace platform::file::test {
namespace {

namespace fs = std::filesystem;

// The id of a process that has ended and been reaped.
pid_t EndedProcess() {
  const pid_t child = ::fork();
  // _exit skips the exit handlers and buffered output that the child inherited from the test
  // program.
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  // An exited child keeps its id as a zombie until it is waited for, so the wait must come before
  // the id counts as ended.
  return child;
}

// With its default, NameOf(4711) gives ".orvo-save-4711-0123456789abcdef.tmp"; the random part
// must be sixteen lower-case hex digits to be recognised.
std::string NameOf(pid_t owner, std::string_view random = "0123456789abcdef") {
  return ".orvo-save-" + std::to_string(owner) + "-" + std::string(random) + ".tmp";
}

TEST(SaveLeftovers, ATemporaryNameCarriesThisProcessAndDiffersEachTime) {
  const fs::path first = TemporaryNameBeside("/some/folder");
  const fs::path second = TemporaryNameBeside("/some/folder");
  EXPECT_EQ(first.parent_path(), fs::path("/some/folder"));
  EXPECT_NE(first, second);
  EXPECT_EQ(first.filename().string().substr(0, 11), ".orvo-save-");
  EXPECT_EQ(TemporaryOwner(first.filename().native()), ::getpid());
}

TEST(SaveLeftovers, OnlyOurOwnNamesHaveAnOwner) {
  EXPECT_EQ(TemporaryOwner(".orvo-save-4711-0123456789abcdef.tmp"), 4711);
  // In order: fifteen digits instead of sixteen, upper-case hex, no id, id zero, a letter inside
  // the id, another ending, no leading dot, and two names of unrelated shape.
  for (const char* name : {".orvo-save-4711-0123456789abcde.tmp", ".orvo-save-4711-0123456789ABCDEF.tmp",
                           ".orvo-save--0123456789abcdef.tmp", ".orvo-save-0-0123456789abcdef.tmp",
                           ".orvo-save-47x1-0123456789abcdef.tmp", ".orvo-save-4711-0123456789abcdef.txt",
                           "orvo-save-4711-0123456789abcdef.tmp", ".local_machine.reg.a1B2c3", "EventLog.txt"}) {
    EXPECT_EQ(TemporaryOwner(name), std::nullopt) << name;
  }
}

TEST(SaveLeftovers, RemovesOnlyTheFilesOfEndedProcesses) {
  CTemporaryFolder folder;
  const fs::path stale = folder.Path() / NameOf(EndedProcess());
  const fs::path ours = folder.Path() / NameOf(::getpid());
  const fs::path parents = folder.Path() / NameOf(::getppid());
  const fs::path foreign = folder.Path() / "EventLog.txt";
  // A folder with a stale name must stay. Its own random part keeps the two names apart even if
  // the system reuses the first child's id.
  const fs::path staleFolder = folder.Path() / NameOf(EndedProcess(), "fedcba9876543210");
  for (const fs::path& file : {stale, ours, parents, foreign}) WriteContents(file, "x");
  fs::create_directory(staleFolder);

  RemoveStaleTemporaries(folder.Path());
  // Only the stale file is missing here. Entries() returns a sorted list, so the expected one is
  // sorted too.
  std::vector<fs::path> kept{staleFolder, ours, parents, foreign};
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(folder.Entries(), kept);
}

}  // namespace
}  // namespace platform::file::test
