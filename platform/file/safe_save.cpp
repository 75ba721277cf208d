#include "platform/file/safe_save.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/file/save_leftovers.h"

namespace platform::file {
namespace {

// Enough attempts that only a folder flooded with our own leftovers runs out of names.
constexpr int kNameAttempts = 100;
// As many links as the system itself follows before it gives up with ELOOP.
constexpr int kMostLinks = 40;
constexpr mode_t kEveryonesReadWrite = 0666;
constexpr mode_t kAnyWritePermission = 0222;
constexpr mode_t kPermissionBits = 07777;

std::filesystem::path FolderOf(const std::filesystem::path& target) {
  return target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
}

// The name a link leads to in the end, whether or not anything has that name yet.
CExpected<std::filesystem::path> FollowLinks(std::filesystem::path path) {
  for (int hop = 0; hop < kMostLinks; ++hop) {
    struct stat found {};
    if (::lstat(path.c_str(), &found) != 0 || !S_ISLNK(found.st_mode)) return path;
    char text[PATH_MAX];
    const ssize_t length = ::readlink(path.c_str(), text, sizeof text);
    if (length < 0) return SystemFailure(errno);
    if (static_cast<std::size_t>(length) == sizeof text) return SystemFailure(ENAMETOOLONG);
    const std::filesystem::path next(std::string(text, static_cast<std::size_t>(length)));
    path = next.is_absolute() ? next : FolderOf(path) / next;
  }
  return SystemFailure(ELOOP);
}

// Whether a temporary file could not be made because the folder refuses new entries to us (a
// shared or sticky folder), the one case a file may be written in place instead. A lack of
// space, inodes, descriptors or memory would make the write in place fail too, after it had
// emptied the earlier file.
bool FolderRefusesNewEntries(int error) { return error == EACCES || error == EPERM; }

CExpected<void> Blocking(int descriptor) {
  const int flags = ::fcntl(descriptor, F_GETFL);
  if (flags < 0 || ::fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK) != 0) return SystemFailure(errno);
  return {};
}

// Makes the rename itself durable. The file is already in place when this runs, so a folder that
// cannot be synchronised does not make the save a failure.
void SyncFolder(const std::filesystem::path& folder) {
  const CFileDescriptor opened(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (opened.Valid()) ::fsync(opened.Get());
}

CExpected<void> Sync(int descriptor, CSafeSave::Way way) {
  int synced;
  do {
    synced = ::fsync(descriptor);
  } while (synced != 0 && errno == EINTR);
  if (synced == 0) return {};
  // A pipe or a terminal written in place has nothing to synchronise.
  if (way == CSafeSave::Way::WritingInPlace && (errno == EINVAL || errno == EROFS)) return {};
  return SystemFailure(errno);
}

}  // namespace

CSafeSave::CSafeSave(SaveOptions saveOptions)
    : options(saveOptions), calls(saveOptions.calls != nullptr ? *saveOptions.calls : SystemFileCalls()) {}

CSafeSave::~CSafeSave() { Abandon(); }

CExpected<void> CSafeSave::Open(const std::filesystem::path& chosen) {
  Abandon();
  struct stat found {};
  if (::stat(chosen.c_str(), &found) == 0) return OpenExisting(chosen, found);
  if (errno != ENOENT) return SystemFailure(errno);
  return OpenMissing(chosen);
}

CExpected<void> CSafeSave::OpenExisting(const std::filesystem::path& chosen, const struct stat& found) {
  if (S_ISREG(found.st_mode) && (found.st_mode & kAnyWritePermission) == 0) return SystemFailure(EACCES);
  // Opening for writing changes nothing yet and says whether the file may be written at all (a
  // read-only mount, a file of someone else's); a pipe nobody reads is refused instead of waiting.
  CFileDescriptor existing(calls.open(chosen.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0));
  if (!existing.Valid()) return SystemFailure(errno);
  struct stat opened {};
  if (::fstat(existing.Get(), &opened) != 0) return SystemFailure(errno);
  if (CExpected<void> blocking = Blocking(existing.Get()); !blocking) return blocking;
  if (!S_ISREG(opened.st_mode)) {
    descriptor = std::move(existing);
    way = Way::WritingInPlace;
    return {};
  }
  const CExpected<std::filesystem::path> target = FollowLinks(chosen);
  if (!target) return target.GetFailure();
  const CExpected<void> created = CreateTemporary(*target, &opened);
  if (created || !MayWriteInPlace(created)) return created;
  if (::ftruncate(existing.Get(), 0) != 0) return SystemFailure(errno);
  descriptor = std::move(existing);
  way = Way::WritingInPlace;
  return {};
}

CExpected<void> CSafeSave::OpenMissing(const std::filesystem::path& chosen) {
  const CExpected<std::filesystem::path> target = FollowLinks(chosen);
  if (!target) return target.GetFailure();
  const CExpected<void> created = CreateTemporary(*target, nullptr);
  if (created || !MayWriteInPlace(created)) return created;
  CFileDescriptor file(calls.open((*target).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOCTTY | O_CLOEXEC, CreationMode()));
  if (!file.Valid()) return SystemFailure(errno);
  if (options.newFileMode && ::fchmod(file.Get(), *options.newFileMode) != 0) return SystemFailure(errno);
  descriptor = std::move(file);
  way = Way::WritingInPlace;
  return {};
}

CExpected<void> CSafeSave::CreateTemporary(const std::filesystem::path& target, const struct stat* earlier) {
  const std::filesystem::path folder = FolderOf(target);
  RemoveStaleTemporaries(folder);
  int lastError = EEXIST;
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    const std::filesystem::path candidate = TemporaryNameBeside(folder);
    CFileDescriptor file(calls.open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, CreationMode()));
    if (!file.Valid()) {
      lastError = errno;
      if (lastError != EEXIST && lastError != EINTR) break;
      continue;
    }
    const std::optional<mode_t> mode =
        earlier != nullptr ? std::optional<mode_t>(earlier->st_mode & kPermissionBits) : options.newFileMode;
    if (mode && ::fchmod(file.Get(), *mode) != 0) {
      lastError = errno;
      ::unlink(candidate.c_str());
      break;
    }
    descriptor = std::move(file);
    way = Way::ReplacingByRename;
    targetPath = target;
    temporaryPath = candidate;
    temporaryMark = CLeftoverMark(candidate, CLeftoverMark::Kind::File);
    return {};
  }
  return SystemFailure(lastError);
}

bool CSafeSave::MayWriteInPlace(const CExpected<void>& created) const {
  return options.fallback == InPlaceFallback::Allowed && FolderRefusesNewEntries(created.ErrorCode());
}

mode_t CSafeSave::CreationMode() const { return options.newFileMode.value_or(kEveryonesReadWrite); }

CExpected<void> CSafeSave::Write(std::string_view bytes) {
  if (!descriptor.Valid()) return SystemFailure(EBADF);
  while (!bytes.empty()) {
    const ssize_t written = calls.write(descriptor.Get(), bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      // A write that makes no progress without saying why is taken as a full device.
      const CExpected<void> failure = SystemFailure(written < 0 ? errno : ENOSPC);
      Abandon();
      return failure;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return {};
}

CExpected<void> CSafeSave::Commit() {
  if (!descriptor.Valid()) return SystemFailure(EBADF);
  if (const CExpected<void> synced = Sync(descriptor.Get(), way); !synced) {
    Abandon();
    return synced;
  }
  // The data is on the device already, and an interrupted close releases the descriptor anyway.
  if (::close(descriptor.Release()) != 0 && errno != EINTR) {
    const CExpected<void> failure = SystemFailure(errno);
    Abandon();
    return failure;
  }
  if (way == Way::ReplacingByRename) {
    if (::rename(temporaryPath.c_str(), targetPath.c_str()) != 0) {
      const CExpected<void> failure = SystemFailure(errno);
      Abandon();
      return failure;
    }
    temporaryPath.clear();
    temporaryMark.Clear();
    SyncFolder(FolderOf(targetPath));
  }
  way = Way::Closed;
  return {};
}

void CSafeSave::Abandon() {
  descriptor.Reset();
  if (!temporaryPath.empty()) {
    ::unlink(temporaryPath.c_str());
    temporaryPath.clear();
    temporaryMark.Clear();
  }
  way = Way::Closed;
}

CExpected<void> SaveWholeFile(const std::filesystem::path& chosen, std::string_view bytes, SaveOptions options) {
  CSafeSave file(options);
  if (CExpected<void> opened = file.Open(chosen); !opened) return opened;
  if (CExpected<void> written = file.Write(bytes); !written) return written;
  return file.Commit();
}

}  // namespace platform::file
