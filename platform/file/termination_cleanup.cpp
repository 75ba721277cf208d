#include "platform/file/termination_cleanup.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <utility>

namespace platform::file {
namespace {

// A save of orvo-diag's own, the control's save inside a scratch folder, and room to spare.
constexpr int kSlots = 16;
constexpr int kEndingSignals[] = {SIGTERM, SIGINT, SIGHUP};

enum SlotState : int { kFree, kFilling, kFile, kFolder };

// The handler reads the table while the program may be changing it: a slot's path is written
// while the slot is Filling, and only then is it marked with its kind.
struct Slot {
  std::atomic<int> state{kFree};
  char path[PATH_MAX] = {};
};
Slot g_slots[kSlots];

// Removes the entries of a folder and the folder, with system calls alone, as a signal handler
// may: the directory reading of the C library allocates.
void RemoveFolder(const char* path) {
  const int folder = ::open(path, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (folder >= 0) {
    alignas(8) char entries[4096];
    long length;
    while ((length = ::syscall(SYS_getdents64, folder, entries, sizeof entries)) > 0) {
      for (long at = 0; at < length;) {
        // The layout of struct linux_dirent64: inode, offset, record length, type, name.
        constexpr std::size_t kLengthAt = 16;
        constexpr std::size_t kNameAt = 19;
        unsigned short recordLength = 0;
        std::memcpy(&recordLength, entries + at + kLengthAt, sizeof recordLength);
        const char* name = entries + at + kNameAt;
        if (std::strcmp(name, ".") != 0 && std::strcmp(name, "..") != 0) ::unlinkat(folder, name, 0);
        at += recordLength;
      }
    }
    ::close(folder);
  }
  ::rmdir(path);
}

void RemoveMarked(int signal) {
  const int savedError = errno;
  for (Slot& slot : g_slots) {
    const int state = slot.state.load();
    if (state == kFile) ::unlink(slot.path);
    if (state == kFolder) RemoveFolder(slot.path);
  }
  // The handler was reset as it ran: ended by the signal as the program would have been without
  // it, for whoever waits for it.
  errno = savedError;
  ::raise(signal);
}

}  // namespace

void RemoveLeftoversOnTermination() {
  for (const int ending : kEndingSignals) {
    struct sigaction current {};
    // A signal the program was started to ignore (nohup, a background job) stays ignored.
    if (::sigaction(ending, nullptr, &current) == 0 && current.sa_handler == SIG_IGN) continue;
    struct sigaction action {};
    action.sa_handler = RemoveMarked;
    ::sigemptyset(&action.sa_mask);
    for (const int other : kEndingSignals) ::sigaddset(&action.sa_mask, other);
    action.sa_flags = SA_RESETHAND;
    ::sigaction(ending, &action, nullptr);
  }
}

CLeftoverMark::CLeftoverMark(const std::filesystem::path& path, Kind kind) {
  const std::string& text = path.native();
  if (text.size() >= PATH_MAX) return;
  for (int index = 0; index < kSlots; ++index) {
    int expected = kFree;
    if (!g_slots[index].state.compare_exchange_strong(expected, kFilling)) continue;
    std::memcpy(g_slots[index].path, text.c_str(), text.size() + 1);
    g_slots[index].state.store(kind == Kind::File ? kFile : kFolder);
    slot = index;
    return;
  }
}

CLeftoverMark::CLeftoverMark(CLeftoverMark&& other) noexcept : slot(std::exchange(other.slot, -1)) {}

CLeftoverMark& CLeftoverMark::operator=(CLeftoverMark&& other) noexcept {
  if (this != &other) {
    Clear();
    slot = std::exchange(other.slot, -1);
  }
  return *this;
}

void CLeftoverMark::Clear() {
  if (slot < 0) return;
  g_slots[slot].state.store(kFree);
  slot = -1;
}

}  // namespace platform::file
