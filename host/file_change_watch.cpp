/*
 * Turns inotify events on folders into one answer: whether the watched file may have changed. Open
 * makes the descriptor and watches the file's folder, and the constructor adds the target's folder
 * when the path is a symbolic link. TakeEvents drains the descriptor and gives each buffer to
 * Concerns, which compares the names in the records with those kept for each watch. WatchTarget
 * updates these names, so the caller has to run it again after a change.
 */
#include "host/file_change_watch.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace orvo::host {
namespace {

constexpr std::uint32_t kFolderEvents =
    IN_CLOSE_WRITE | IN_MODIFY | IN_CREATE | IN_MOVED_TO | IN_MOVED_FROM | IN_DELETE | IN_DELETE_SELF | IN_MOVE_SELF;
constexpr std::size_t kEventBuffer = 16 * 1024;

}  // namespace

platform::CExpected<std::unique_ptr<CFileChangeWatch>> CFileChangeWatch::Open(const std::filesystem::path& file) {
  const int watch = inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
  if (watch < 0) return platform::SystemFailure(errno);
  std::filesystem::path folder = file.parent_path();
  if (folder.empty()) folder = ".";
  const int folderWatch = inotify_add_watch(watch, folder.c_str(), kFolderEvents);
  if (folderWatch < 0) {
    // Kept first, because close may overwrite errno.
    const int error = errno;
    ::close(watch);
    return platform::SystemFailure(error);
  }
  return std::unique_ptr<CFileChangeWatch>(new CFileChangeWatch(file, watch, folderWatch));
}

CFileChangeWatch::CFileChangeWatch(std::filesystem::path watched, int descriptor, int folderWatch)
    : file(std::move(watched)), watch(descriptor) {
  names[folderWatch].insert(file.filename().string());
  WatchTarget();
}

CFileChangeWatch::~CFileChangeWatch() {
  if (watch >= 0) ::close(watch);
}

void CFileChangeWatch::WatchTarget() {
  std::error_code error;
  if (!std::filesystem::is_symlink(file, error)) return;
  const std::filesystem::path target = std::filesystem::weakly_canonical(file, error);
  if (error) return;
  const std::filesystem::path folder = target.parent_path();
  if (folder == targetFolder && target.filename().string() == targetName) return;
  // The link names another file now: the old one's folder is no longer watched for it.
  if (targetWatch >= 0) {
    names[targetWatch].erase(targetName);
    // A link and its target in the same folder share one watch descriptor, so the watch ends only
    // when no name is left under it.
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

bool CFileChangeWatch::Concerns(const char* events, std::size_t length) const {
  bool concerned = false;
  for (std::size_t at = 0; at + sizeof(inotify_event) <= length;) {
    inotify_event event;
    // Copied out because `events` may come from any caller and need not be aligned for the struct.
    std::memcpy(&event, events + at, sizeof event);
    const char* name = events + at + sizeof event;
    at += sizeof event + event.len;
    if (at > length) break;
    // Events were lost: any of them may have been the file's.
    if (event.mask & IN_Q_OVERFLOW) concerned = true;
    // An overflow record carries the descriptor -1, which has no entry here, so its mask is tested
    // before this lookup.
    const auto known = names.find(event.wd);
    if (known == names.end()) continue;
    if (event.mask & (IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED)) concerned = true;
    // The kernel pads names with zero bytes and counts them in `len`: a 5-letter name in a 16-byte
    // field must compare as 5 letters.
    if (event.len > 0 && known->second.count(std::string(name, ::strnlen(name, event.len)))) concerned = true;
  }
  return concerned;
}

bool CFileChangeWatch::TakeEvents() {
  alignas(inotify_event) char buffer[kEventBuffer];
  bool concerned = false;
  while (true) {
    // The descriptor does not block, so an empty queue ends the loop with -1. Reading goes on
    // after a hit, or the descriptor would stay readable and wake the caller again.
    const ssize_t length = ::read(watch, buffer, sizeof buffer);
    if (length <= 0) break;
    if (Concerns(buffer, static_cast<std::size_t>(length))) concerned = true;
  }
  return concerned;
}

}  // namespace orvo::host
