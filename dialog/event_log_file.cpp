#include "dialog/event_log_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <random>
#include <system_error>

namespace orvo {
namespace {

// Enough attempts that only a folder flooded with our own leftovers runs out of names.
constexpr int kNameAttempts = 100;

std::string Reason(int code) { return std::generic_category().message(code); }

ssize_t SystemWrite(int descriptor, const void* data, std::size_t size) {
  return ::write(descriptor, data, size);
}

std::filesystem::path CandidateName(const std::filesystem::path& folder) {
  thread_local std::mt19937_64 generator{std::random_device{}()};
  char name[48];
  std::snprintf(name, sizeof name, ".eventlog-%016llx.tmp",
                static_cast<unsigned long long>(generator()));
  return folder / name;
}

std::string LittleEndianBytes(std::u16string_view text) {
  std::string bytes;
  bytes.reserve(text.size() * 2);
  for (const char16_t unit : text) {
    bytes += static_cast<char>(unit & 0xFF);
    bytes += static_cast<char>(unit >> 8);
  }
  return bytes;
}

// Makes the rename itself durable. The file is already in place when this runs, so a folder that
// cannot be synchronised does not make the save a failure.
void SyncFolder(const std::filesystem::path& folder) {
  const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return;
  ::fsync(descriptor);
  ::close(descriptor);
}

std::filesystem::path FolderOf(const std::filesystem::path& target) {
  return target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
}

// The file a save replaces: the chosen path, or, when that is a link to an existing file, the
// file it leads to, so that the link stays and leads to the new log.
std::filesystem::path ReplacedFile(const std::filesystem::path& chosen) {
  std::error_code failure;
  if (!std::filesystem::is_symlink(chosen, failure)) return chosen;
  const std::filesystem::path resolved = std::filesystem::canonical(chosen, failure);
  return failure ? chosen : resolved;
}

}  // namespace

CEventLogFile::CEventLogFile(WriteFunction write)
    : writeFunction(write != nullptr ? write : SystemWrite) {}

CEventLogFile::~CEventLogFile() { Abandon(); }

bool CEventLogFile::Open(const std::filesystem::path& chosen, std::string& error) {
  Abandon();
  const std::filesystem::path target = ReplacedFile(chosen);
  // An earlier file keeps its permissions; one that may not be written is not replaced either.
  struct stat earlier {};
  const bool replacing = ::stat(target.c_str(), &earlier) == 0 && S_ISREG(earlier.st_mode);
  if (replacing && ((earlier.st_mode & 0222) == 0 || ::access(target.c_str(), W_OK) != 0)) {
    error = Reason(EACCES);
    return false;
  }
  const std::filesystem::path folder = FolderOf(target);
  int lastError = EEXIST;
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    const std::filesystem::path candidate = CandidateName(folder);
    // The mode lets the process's file-creation mask decide, as for any file the user saves.
    const int opened = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (opened >= 0) {
      if (replacing) ::fchmod(opened, earlier.st_mode & 07777);
      descriptor = opened;
      targetPath = target;
      temporaryPath = candidate;
      return true;
    }
    lastError = errno;
    if (lastError != EEXIST && lastError != EINTR) break;
  }
  error = Reason(lastError);
  return false;
}

bool CEventLogFile::Write(std::u16string_view text, std::string& error) {
  if (descriptor < 0) {
    error = Reason(EBADF);
    return false;
  }
  const std::string bytes = LittleEndianBytes(text);
  const char* next = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    const ssize_t written = writeFunction(descriptor, next, left);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      // A write that makes no progress without saying why is taken as a full device.
      error = Reason(written < 0 ? errno : ENOSPC);
      Abandon();
      return false;
    }
    next += written;
    left -= static_cast<std::size_t>(written);
  }
  return true;
}

bool CEventLogFile::Commit(std::string& error) {
  if (descriptor < 0) {
    error = Reason(EBADF);
    return false;
  }
  int synced;
  do {
    synced = ::fsync(descriptor);
  } while (synced != 0 && errno == EINTR);
  if (synced != 0) {
    error = Reason(errno);
    Abandon();
    return false;
  }
  const int closing = descriptor;
  descriptor = -1;
  // The data is on the device already, and an interrupted close releases the descriptor anyway.
  if (::close(closing) != 0 && errno != EINTR) {
    error = Reason(errno);
    Abandon();
    return false;
  }
  if (::rename(temporaryPath.c_str(), targetPath.c_str()) != 0) {
    error = Reason(errno);
    Abandon();
    return false;
  }
  temporaryPath.clear();
  SyncFolder(FolderOf(targetPath));
  return true;
}

void CEventLogFile::Abandon() {
  if (descriptor >= 0) {
    ::close(descriptor);
    descriptor = -1;
  }
  if (!temporaryPath.empty()) {
    ::unlink(temporaryPath.c_str());
    temporaryPath.clear();
  }
}

}  // namespace orvo
