/*
 * Exercises the settings store that keeps each registry root in a file of its own: what a write
 * leaves on disk, and what readers and other writers see while it happens. Each test first makes a
 * sandbox and then works on the store inside it, so the files can be examined directly through
 * RootFile and ReadFile. Tests that need a second process fork one with Spawn and collect its exit
 * status with waitpid, either directly or through Succeeded.
 */
#include "platform/registry/settings_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/registry/reg_key.h"
#include "platform/registry/settings_text.h"
#include "tests/support/settings_sandbox.h"

namespace platform::registry {
namespace {

namespace fs = std::filesystem;

// Gives the bytes unchanged. A file that cannot be opened yields an empty string, just as an empty
// file does, so callers that care check for existence separately.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

fs::path RootFile(const orvo::test::CSettingsSandbox& settings, Root root) {
  return settings.Folder() / RootFileName(root);
}

// Runs `work` in a child process that ends without returning into the test framework.
template <typename Work>
pid_t Spawn(Work work) {
  // The child works on a copy of the parent's memory. Leaving through _exit skips destructors and
  // exit handlers, so the sandbox object is torn down in the parent alone.
  const pid_t child = ::fork();
  if (child == 0) ::_exit(work() ? 0 : 1);
  return child;
}

// Blocks until the child ends and reaps it, so it can be asked once per child. A child ended by a
// signal fails WIFEXITED and counts as not succeeded, whatever its work would have returned.
bool Succeeded(pid_t child) {
  int status = 0;
  return ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(SettingsFile, EachRootHasItsOwnFile) {
  orvo::test::CSettingsSandbox settings{orvo::test::CSettingsSandbox::SharedPath::None};
  ASSERT_TRUE(ModifyRoot(Root::LocalMachine, [](SettingsKey& root) {
    root.FindOrAddSubKey(u"Machine").SetValue(u"v", u"1");
    return true;
  }));
  ASSERT_TRUE(ModifyRoot(Root::ClassesRoot, [](SettingsKey& root) {
    root.FindOrAddSubKey(u"Classes");
    return true;
  }));
  EXPECT_TRUE(fs::exists(RootFile(settings, Root::LocalMachine)));
  EXPECT_TRUE(fs::exists(RootFile(settings, Root::ClassesRoot)));
  EXPECT_FALSE(fs::exists(RootFile(settings, Root::CurrentUser)));
  EXPECT_NE(ReadRoot(Root::LocalMachine).FindSubKey(u"Machine"), nullptr);
  EXPECT_EQ(ReadRoot(Root::LocalMachine).FindSubKey(u"Classes"), nullptr);
  // A root that was never written has no file and reads as an empty key, not as an error.
  EXPECT_TRUE(ReadRoot(Root::CurrentUser).subKeys.empty());
}

TEST(SettingsFile, DeclinedChangeWritesNothing) {
  orvo::test::CSettingsSandbox settings{orvo::test::CSettingsSandbox::SharedPath::None};
  // The callback has already added a subkey when it returns false, so this shows that the edited
  // tree is dropped and that ModifyRoot passes the refusal on.
  EXPECT_FALSE(ModifyRoot(Root::LocalMachine, [](SettingsKey& root) {
    root.FindOrAddSubKey(u"Never");
    return false;
  }));
  EXPECT_FALSE(fs::exists(RootFile(settings, Root::LocalMachine)));
}

TEST(SettingsFile, ReplacesTheFileWholeAndLeavesNoTemporaryBehind) {
  orvo::test::CSettingsSandbox settings{orvo::test::CSettingsSandbox::SharedPath::None};
  auto key = CRegKey::Create(Root::LocalMachine, u"SOFTWARE\\Test");
  ASSERT_TRUE(key.has_value());
  ASSERT_TRUE(key->SetString(u"Value", u"first"));
  const fs::path file = RootFile(settings, Root::LocalMachine);
  struct stat before {};
  ASSERT_EQ(::stat(file.c_str(), &before), 0);

  // A reader that opened the old file keeps reading the old content whole: the new file is a
  // different one renamed over it, not the old one rewritten in place.
  std::ifstream oldReader(file, std::ios::binary);
  ASSERT_TRUE(key->SetString(u"Value", u"second"));
  struct stat after {};
  ASSERT_EQ(::stat(file.c_str(), &after), 0);
  // The old file is still held open by oldReader, so its inode number cannot be reused and a
  // difference here is reliable.
  EXPECT_NE(before.st_ino, after.st_ino);
  std::ostringstream oldContent;
  oldContent << oldReader.rdbuf();
  EXPECT_NE(oldContent.str().find("first"), std::string::npos);
  EXPECT_NE(ReadFile(file).find("second"), std::string::npos);

  for (const auto& entry : fs::directory_iterator(settings.Folder())) {
    const std::string name = entry.path().filename().string();
    // The lock file may stay beside the store; any other name, such as a leftover temporary, fails
    // and is printed.
    EXPECT_TRUE(name == "local_machine.reg" || name == "local_machine.reg.lock") << name;
  }
}

TEST(SettingsFile, ReaderNeverSeesAHalfWrittenFile) {
  orvo::test::CSettingsSandbox settings{orvo::test::CSettingsSandbox::SharedPath::None};
  // Created before the fork, so the file exists and holds Big from the reader's first pass on.
  ASSERT_TRUE(CRegKey::Create(Root::LocalMachine, u"Big").has_value());
  const fs::path file = RootFile(settings, Root::LocalMachine);
  const pid_t writer = Spawn([] {
    auto key = CRegKey::Open(Root::LocalMachine, u"Big", Access::Write);
    for (int round = 0; key && round < 80; ++round) {
      // Length and letter change every round, from 20000 characters of 'a' to 22923 in round 79,
      // so a mixture of two saves would not pass for either one.
      const std::u16string filler(20000 + round * 37, static_cast<char16_t>(u'a' + round % 26));
      if (!key->SetString(u"Filler", filler) || !key->SetString(u"Round", std::u16string(1, u'0' + round % 10)))
        return false;
    }
    // If the key could not be opened the loop is skipped, and this turns that into a failed exit
    // status.
    return key.has_value();
  });
  int reads = 0;
  int status = 0;
  // With WNOHANG, waitpid returns 0 while the writer runs. The call that ends the loop also reaps
  // it and fills in status, which is why Succeeded is not used afterwards.
  while (::waitpid(writer, &status, WNOHANG) == 0) {
    const auto parsed = ParseSettingsText(ReadFile(file));
    ASSERT_TRUE(parsed.has_value()) << "read " << reads;
    ASSERT_NE(parsed->FindSubKey(u"Big"), nullptr);
    ++reads;
  }
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  // Without at least one read during the writing, the test would pass having checked nothing.
  EXPECT_GT(reads, 0);
}

TEST(SettingsFile, ConcurrentWritersFromTwoProcessesLoseNothing) {
  orvo::test::CSettingsSandbox settings{orvo::test::CSettingsSandbox::SharedPath::None};
  constexpr int kValuesEach = 60;
  auto writeValues = [](char16_t prefix) {
    return [prefix] {
      for (int i = 0; i < kValuesEach; ++i) {
        // Both processes call Create on the same path in every round, so it has to open the key
        // when it already exists.
        auto key = CRegKey::Create(Root::LocalMachine, u"SOFTWARE\\Shared");
        const std::u16string name = std::u16string(1, prefix) + std::u16string(1, static_cast<char16_t>(u'0' + i / 10)) +
                                    std::u16string(1, static_cast<char16_t>(u'0' + i % 10));
        if (!key || !key->SetString(name, name)) return false;
      }
      return true;
    };
  };
  const pid_t first = Spawn(writeValues(u'A'));
  const pid_t second = Spawn(writeValues(u'B'));
  ASSERT_TRUE(Succeeded(first));
  ASSERT_TRUE(Succeeded(second));

  const SettingsKey root = ReadRoot(Root::LocalMachine);
  const SettingsKey* shared = root.FindPath({u"SOFTWARE", u"Shared"});
  ASSERT_NE(shared, nullptr);
  // The names A00 to A59 and B00 to B59 never collide, so 120 values must remain. A writer that
  // saved over a stale copy would drop some of the other's and lower the count.
  EXPECT_EQ(shared->values.size(), 2u * kValuesEach);
}

TEST(SettingsFile, AFileThatIsNotASettingsFileIsNeverReplaced) {
  orvo::test::CSettingsSandbox settings{orvo::test::CSettingsSandbox::SharedPath::None};
  fs::create_directories(settings.Folder());
  const fs::path file = RootFile(settings, Root::LocalMachine);
  const std::string foreign = "this is not\na settings file\n[unterminated\n";
  std::ofstream(file, std::ios::binary) << foreign;

  // Reading foreign content gives an empty root, as for a missing file, but a write must not start
  // from that emptiness or it would destroy the content.
  EXPECT_TRUE(ReadRoot(Root::LocalMachine).subKeys.empty());
  EXPECT_FALSE(CRegKey::Create(Root::LocalMachine, u"SOFTWARE").has_value());
  EXPECT_FALSE(ModifyRoot(Root::LocalMachine, [](SettingsKey&) { return true; }));
  EXPECT_EQ(ReadFile(file), foreign);
}

// A settings write killed before its rename leaves a temporary file beside the store, named with
// its process id; the next write clears the leftover away and keeps the store's permissions.
TEST(SettingsFile, TheNextWriteRemovesWhatAKilledWriteLeftBehind) {
  orvo::test::CSettingsSandbox settings{orvo::test::CSettingsSandbox::SharedPath::None};
  auto key = CRegKey::Create(Root::LocalMachine, u"SOFTWARE\\Test");
  ASSERT_TRUE(key.has_value());
  ASSERT_TRUE(key->SetString(u"Value", u"first"));
  const fs::path file = RootFile(settings, Root::LocalMachine);
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
  const pid_t killed = Spawn([] {
    ::raise(SIGKILL);
    return true;
  });
  // Also reaps the child, so the process id used in the leftover's name no longer belongs to a
  // process.
  EXPECT_FALSE(Succeeded(killed));
  const fs::path leftover = settings.Folder() / (".orvo-save-" + std::to_string(killed) + "-0123456789abcdef.tmp");
  std::ofstream(leftover) << "half a store";
  EXPECT_NE(ReadFile(file).find("first"), std::string::npos);

  ASSERT_TRUE(key->SetString(u"Value", u"second"));
  EXPECT_FALSE(fs::exists(leftover));
  EXPECT_NE(ReadFile(file).find("second"), std::string::npos);
  EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

}  // namespace
}  // namespace platform::registry
