#include "tools/diag/diag_follow.h"

#include <poll.h>
#include <signal.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>

namespace orvo::diag {
namespace {

using Clock = std::chrono::steady_clock;

// Changes this close together are one rewrite.
constexpr int kSettleMilliseconds = 50;
// A writer that never pauses is read this long after its first change all the same.
constexpr int kMostDelayMilliseconds = 250;
// A file removed and put back within this long (a writer that deletes before it writes anew)
// was replaced, not removed.
constexpr int kComeBackMilliseconds = 1000;

int MillisecondsUntil(Clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
  return static_cast<int>(std::max<std::int64_t>(left, 0));
}

// Ctrl+C and a request to terminate come through a descriptor the wait polls beside the watch.
sigset_t BlockedStops() {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGINT);
  sigaddset(&set, SIGTERM);
  sigprocmask(SIG_BLOCK, &set, nullptr);
  return set;
}

}  // namespace

platform::CExpected<std::unique_ptr<CFileWatch>> CFileWatch::Open(const std::filesystem::path& watched) {
  std::unique_ptr<CFileWatch> opened(new CFileWatch(watched));
  platform::CExpected<std::unique_ptr<host::CFileChangeWatch>> watch = host::CFileChangeWatch::Open(watched);
  if (!watch) return platform::Failure{"cannot watch " + watched.string() + ": " + watch.Error(), watch.ErrorCode()};
  opened->watch = std::move(*watch);
  const sigset_t set = BlockedStops();
  opened->signals = signalfd(-1, &set, SFD_CLOEXEC);
  if (opened->signals < 0) {
    const int error = errno;
    return platform::Failure{"cannot watch " + watched.string() + ": " + std::strerror(error), error};
  }
  return opened;
}

CFileWatch::~CFileWatch() {
  if (signals >= 0) ::close(signals);
}

bool CFileWatch::Exists() const {
  std::error_code ignored;
  return std::filesystem::exists(file, ignored);
}

CFileWatch::Drained CFileWatch::Drain(int milliseconds) {
  pollfd sources[2] = {{watch->Descriptor(), POLLIN, 0}, {signals, POLLIN, 0}};
  if (::poll(sources, 2, milliseconds) <= 0) return Drained::Nothing;
  if (sources[1].revents & POLLIN) return Drained::Interrupted;
  return watch->TakeEvents() ? Drained::Concerned : Drained::Unconcerned;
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
  watch->WatchTarget();
  return FileChange::Changed;
}

}  // namespace orvo::diag
