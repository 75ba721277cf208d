#include "host/file_change_watch.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace orvo::host {
namespace {

namespace fs = std::filesystem;

// Generous: a real event comes within milliseconds; this bounds only a watch that never reports.
constexpr int kEventBoundMilliseconds = 30000;

class FileChangeWatchTest : public testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("orvo_file_change_watch_" + std::to_string(::getpid()) + "_" +
                                          testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder);
    fs::create_directories(folder / "one");
    fs::create_directories(folder / "two");
  }
  void TearDown() override { fs::remove_all(folder); }

  static void Write(const fs::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
  }
  static std::unique_ptr<CFileChangeWatch> Opened(const fs::path& file) {
    platform::CExpected<std::unique_ptr<CFileChangeWatch>> opened = CFileChangeWatch::Open(file);
    EXPECT_TRUE(opened) << opened.Error();
    return opened ? std::move(*opened) : nullptr;
  }
  // Waits until the watch has events to read, then reads them all.
  static bool NextEvents(CFileChangeWatch& watch) {
    pollfd source{watch.Descriptor(), POLLIN, 0};
    EXPECT_EQ(::poll(&source, 1, kEventBoundMilliseconds), 1);
    return watch.TakeEvents();
  }

  fs::path folder;
};

// Events laid out as the kernel lays them out: a record, then its name padded with NULs.
std::vector<char> Events(int watch, std::uint32_t mask, const std::string& name) {
  inotify_event event{};
  event.wd = watch;
  event.mask = mask;
  event.len = name.empty() ? 0 : static_cast<std::uint32_t>((name.size() / 16 + 1) * 16);
  std::vector<char> bytes(sizeof event + event.len, '\0');
  std::memcpy(bytes.data(), &event, sizeof event);
  std::memcpy(bytes.data() + sizeof event, name.data(), name.size());
  return bytes;
}

TEST_F(FileChangeWatchTest, TellsWhichEventsConcernTheFile) {
  Write(folder / "one" / "module.json", "{}");
  const std::unique_ptr<CFileChangeWatch> watch = Opened(folder / "one" / "module.json");
  ASSERT_NE(watch, nullptr);
  // A fresh inotify instance numbers its first watch (the file's folder) 1.
  struct Case {
    const char* what;
    int watch;
    std::uint32_t mask;
    const char* name;
    bool concerns;
  };
  const Case cases[] = {
      {"the queue overflowed", -1, IN_Q_OVERFLOW, "", true},
      {"the file rewritten", 1, IN_CLOSE_WRITE, "module.json", true},
      {"the file renamed over", 1, IN_MOVED_TO, "module.json", true},
      {"the file removed", 1, IN_DELETE, "module.json", true},
      {"the folder removed", 1, IN_DELETE_SELF, "", true},
      {"the folder's watch gone", 1, IN_IGNORED, "", true},
      {"another file of the folder", 1, IN_CLOSE_WRITE, "other.json", false},
      {"a name the file's begins with", 1, IN_CLOSE_WRITE, "module.jso", false},
      {"a watch not ours", 7, IN_CLOSE_WRITE, "module.json", false},
  };
  for (const Case& c : cases) {
    const std::vector<char> events = Events(c.watch, c.mask, c.name);
    EXPECT_EQ(watch->Concerns(events.data(), events.size()), c.concerns) << c.what;
  }
  // An overflow among events of other files is still a change.
  std::vector<char> events = Events(1, IN_CLOSE_WRITE, "other.json");
  const std::vector<char> overflow = Events(-1, IN_Q_OVERFLOW, "");
  events.insert(events.end(), overflow.begin(), overflow.end());
  EXPECT_TRUE(watch->Concerns(events.data(), events.size()));
  // A record cut short is not read past its end.
  EXPECT_FALSE(watch->Concerns(overflow.data(), overflow.size() - 1));
}

TEST_F(FileChangeWatchTest, ReportsTheFileAndNotItsNeighbours) {
  const fs::path module = folder / "one" / "module.json";
  Write(module, "{}");
  const std::unique_ptr<CFileChangeWatch> watch = Opened(module);
  ASSERT_NE(watch, nullptr);
  Write(folder / "one" / "other.json", "{}");
  EXPECT_FALSE(NextEvents(*watch));
  Write(module, "{\"entries\": []}");
  EXPECT_TRUE(NextEvents(*watch));
  fs::remove(module);
  EXPECT_TRUE(NextEvents(*watch));
  Write(module, "{}");
  EXPECT_TRUE(NextEvents(*watch));
}

TEST_F(FileChangeWatchTest, FollowsALinkToTheFileItNamesNow) {
  const fs::path first = folder / "one" / "first.json";
  const fs::path second = folder / "two" / "second.json";
  const fs::path link = folder / "module.json";
  Write(first, "{}");
  Write(second, "{}");
  fs::create_symlink(first, link);
  const std::unique_ptr<CFileChangeWatch> watch = Opened(link);
  ASSERT_NE(watch, nullptr);
  // The target lies in a folder of its own, watched for it.
  Write(first, "{\"entries\": []}");
  EXPECT_TRUE(NextEvents(*watch));
  // Re-pointed by a rename over the link, as tools that switch a link do.
  fs::create_symlink(second, folder / "module.json.new");
  fs::rename(folder / "module.json.new", link);
  EXPECT_TRUE(NextEvents(*watch));
  watch->WatchTarget();
  Write(second, "{\"entries\": []}");
  EXPECT_TRUE(NextEvents(*watch));
  // The old target is no longer the file's.
  Write(first, "{}");
  Write(folder / "two" / "other.json", "{}");
  EXPECT_FALSE(NextEvents(*watch));
}

TEST_F(FileChangeWatchTest, RefusesAFolderThatIsNotThere) {
  const platform::CExpected<std::unique_ptr<CFileChangeWatch>> opened = CFileChangeWatch::Open(folder / "missing" / "module.json");
  ASSERT_FALSE(opened);
  EXPECT_EQ(opened.ErrorCode(), ENOENT);
  EXPECT_EQ(opened.Error(), "No such file or directory");
}

}  // namespace
}  // namespace orvo::host
