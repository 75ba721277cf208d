#include "tools/diag/diag_follow.h"

#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <stdexcept>

namespace orvo::diag {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::uint32_t kFolderEvents =
    IN_CLOSE_WRITE | IN_MODIFY | IN_CREATE | IN_MOVED_TO | IN_MOVED_FROM | IN_DELETE | IN_DELETE_SELF | IN_MOVE_SELF;
// Changes this close together are one rewrite.
constexpr int kSettleMilliseconds = 50;
// A writer that never pauses is read this long after its first change all the same.
constexpr int kMostDelayMilliseconds = 250;
// A file removed and put back within this long (a writer that deletes before it writes anew)
// was replaced, not removed.
constexpr int kComeBackMilliseconds = 1000;
constexpr std::size_t kEventBuffer = 16 * 1024;

int MillisecondsUntil(Clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
  return static_cast<int>(std::max<std::int64_t>(left, 0));
}

}  // namespace

CFileWatch::CFileWatch(const std::filesystem::path& watched) : file(watched) {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGINT);
  sigaddset(&set, SIGTERM);
  sigprocmask(SIG_BLOCK, &set, nullptr);
  signals = signalfd(-1, &set, SFD_CLOEXEC);
  watch = inotify_init1(IN_CLOEXEC);
  std::filesystem::path folder = watched.parent_path();
  if (folder.empty()) folder = ".";
  int folderWatch = -1;
  if (signals >= 0 && watch >= 0) folderWatch = inotify_add_watch(watch, folder.c_str(), kFolderEvents);
  if (folderWatch < 0) throw std::runtime_error("cannot watch " + watched.string() + ": " + std::strerror(errno));
  names[folderWatch].insert(watched.filename().string());
  WatchTarget();
}

CFileWatch::~CFileWatch() {
  if (watch >= 0) ::close(watch);
  if (signals >= 0) ::close(signals);
}

void CFileWatch::WatchTarget() {
  std::error_code error;
  if (!std::filesystem::is_symlink(file, error)) return;
  const std::filesystem::path target = std::filesystem::weakly_canonical(file, error);
  if (error) return;
  const std::filesystem::path folder = target.parent_path();
  if (folder == targetFolder && target.filename().string() == targetName) return;
  // The link names another file now: the old one's folder is no longer watched for it.
  if (targetWatch >= 0) {
    names[targetWatch].erase(targetName);
    if (names[targetWatch].empty()) {
      inotify_rm_watch(watch, targetWatch);
      names.erase(targetWatch);
    }
  }
  targetFolder = folder;
  targetName = target.filename().string();
  targetWatch = inotify_add_watch(watch, folder.c_str(), kFolderEvents);
  if (targetWatch >= 0) names[targetWatch].insert(targetName);
}

bool CFileWatch::Exists() const {
  std::error_code ignored;
  return std::filesystem::exists(file, ignored);
}

CFileWatch::Drained CFileWatch::Drain(int milliseconds) {
  pollfd sources[2] = {{watch, POLLIN, 0}, {signals, POLLIN, 0}};
  if (::poll(sources, 2, milliseconds) <= 0) return Drained::Nothing;
  if (sources[1].revents & POLLIN) return Drained::Interrupted;
  alignas(inotify_event) char buffer[kEventBuffer];
  const ssize_t length = ::read(watch, buffer, sizeof buffer);
  bool concerned = false;
  for (ssize_t at = 0; at < length;) {
    const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
    at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
    // Events were lost: any of them may have been the file's.
    if (event->mask & IN_Q_OVERFLOW) concerned = true;
    const auto known = names.find(event->wd);
    if (known == names.end()) continue;
    if (event->mask & (IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED)) concerned = true;
    if (event->len > 0 && known->second.count(event->name)) concerned = true;
  }
  return concerned ? Drained::Concerned : Drained::Unconcerned;
}

FileChange CFileWatch::Wait(int milliseconds) {
  const Clock::time_point giveUp = Clock::now() + std::chrono::milliseconds(milliseconds);
  while (true) {
    const Drained drained = Drain(milliseconds < 0 ? -1 : MillisecondsUntil(giveUp));
    if (drained == Drained::Interrupted) return FileChange::Interrupted;
    if (drained == Drained::Concerned) break;
    if (drained == Drained::Nothing) return FileChange::Quiet;
  }
  const Clock::time_point latest = Clock::now() + std::chrono::milliseconds(kMostDelayMilliseconds);
  while (Clock::now() < latest) {
    const Drained drained = Drain(std::min(kSettleMilliseconds, MillisecondsUntil(latest)));
    if (drained == Drained::Interrupted) return FileChange::Interrupted;
    if (drained == Drained::Nothing) break;
  }
  const Clock::time_point comeBack = Clock::now() + std::chrono::milliseconds(kComeBackMilliseconds);
  while (!Exists()) {
    if (Clock::now() >= comeBack) return FileChange::Removed;
    if (Drain(MillisecondsUntil(comeBack)) == Drained::Interrupted) return FileChange::Interrupted;
  }
  WatchTarget();
  return FileChange::Changed;
}

}  // namespace orvo::diag
