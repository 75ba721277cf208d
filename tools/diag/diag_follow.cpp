/*
 * Waits for changes to one file by polling two descriptors together: an inotify watch on the
 * file's folder and a signalfd for SIGINT and SIGTERM. Drain does one poll and one read and says
 * whether the file was concerned; Wait and WaitAtMost build on it, letting a burst of events
 * settle before they look at whether the file exists. An interruption takes precedence over a
 * change.
 */
#include "tools/diag/diag_follow.h"

#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace orvo::diag {
namespace {

constexpr std::uint32_t kFolderEvents =
    IN_CLOSE_WRITE | IN_MODIFY | IN_CREATE | IN_MOVED_TO | IN_MOVED_FROM | IN_DELETE | IN_DELETE_SELF | IN_MOVE_SELF;
// Changes this close together are one rewrite.
constexpr int kSettleMilliseconds = 50;
constexpr std::size_t kEventBuffer = 16 * 1024;

}  // namespace

CFileWatch::CFileWatch(const std::filesystem::path& watched)
    : file(watched), name(watched.filename().string()) {
  // The signals must be blocked for signalfd to deliver them; otherwise their default action would
  // end the process before poll could report them.
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGINT);
  sigaddset(&set, SIGTERM);
  sigprocmask(SIG_BLOCK, &set, nullptr);
  signals = signalfd(-1, &set, SFD_CLOEXEC);
  watch = inotify_init1(IN_CLOEXEC);
  std::filesystem::path folder = watched.parent_path();
  // A bare file name such as buffer.json has an empty parent path, which inotify cannot watch.
  if (folder.empty()) folder = ".";
  if (signals < 0 || watch < 0 || inotify_add_watch(watch, folder.c_str(), kFolderEvents) < 0)
    throw std::runtime_error("cannot watch " + watched.string() + ": " + std::strerror(errno));
}

CFileWatch::~CFileWatch() {
  if (watch >= 0) ::close(watch);
  if (signals >= 0) ::close(signals);
}

bool CFileWatch::Drain(int milliseconds, bool& interrupted) {
  pollfd sources[2] = {{watch, POLLIN, 0}, {signals, POLLIN, 0}};
  if (::poll(sources, 2, milliseconds) <= 0) return false;
  // The signal is noticed but not read, so it stays pending and later calls report an interruption
  // as well.
  if (sources[1].revents & POLLIN) {
    interrupted = true;
    return false;
  }
  alignas(inotify_event) char buffer[kEventBuffer];
  const ssize_t length = ::read(watch, buffer, sizeof buffer);
  bool concerned = false;
  for (ssize_t at = 0; at < length;) {
    const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
    // These events concern the folder or the watch itself and carry no file name. The kernel sends
    // IN_IGNORED when a watch ends, although kFolderEvents does not ask for it.
    if (event->mask & (IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED)) concerned = true;
    if (event->len > 0 && name == event->name) concerned = true;
    // Events vary in length: len counts the name with its padding of zero bytes, and is 0 when
    // there is no name.
    at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
  }
  return concerned;
}

FileChange CFileWatch::Wait() {
  bool interrupted = false;
  while (!Drain(-1, interrupted))
    if (interrupted) return FileChange::Interrupted;
  while (Drain(kSettleMilliseconds, interrupted)) {
  }
  if (interrupted) return FileChange::Interrupted;
  std::error_code ignored;
  // Existence is checked after settling, so a file deleted and recreated within the burst counts
  // as Changed. An error in the check yields Removed.
  return std::filesystem::exists(file, ignored) ? FileChange::Changed : FileChange::Removed;
}

FileChange CFileWatch::WaitAtMost(int milliseconds) {
  bool interrupted = false;
  if (Drain(milliseconds, interrupted)) {
    while (Drain(kSettleMilliseconds, interrupted)) {
    }
  }
  if (interrupted) return FileChange::Interrupted;
  std::error_code ignored;
  return std::filesystem::exists(file, ignored) ? FileChange::Changed : FileChange::Removed;
}

}  // namespace orvo::diag
