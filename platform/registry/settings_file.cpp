#include "platform/registry/settings_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

#include "platform/registry/settings_text.h"

namespace platform::registry {
namespace {

const char* RootDisplayName(Root root) {
  switch (root) {
    case Root::ClassesRoot: return "HKEY_CLASSES_ROOT";
    case Root::LocalMachine: return "HKEY_LOCAL_MACHINE";
    case Root::CurrentUser: return "HKEY_CURRENT_USER";
  }
  return "";
}

class CFileDescriptor {
 public:
  explicit CFileDescriptor(int fd) : fd_(fd) {}
  CFileDescriptor(const CFileDescriptor&) = delete;
  CFileDescriptor& operator=(const CFileDescriptor&) = delete;
  ~CFileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int Get() const { return fd_; }
  bool Valid() const { return fd_ >= 0; }
  int Release() { return std::exchange(fd_, -1); }

 private:
  int fd_;
};

enum class FileState { Missing, Read, Unreadable };

FileState ReadWholeFile(const std::filesystem::path& path, std::string& content) {
  CFileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (!file.Valid()) return errno == ENOENT ? FileState::Missing : FileState::Unreadable;
  content.clear();
  char chunk[8192];
  for (;;) {
    const ssize_t count = ::read(file.Get(), chunk, sizeof chunk);
    if (count == 0) return FileState::Read;
    if (count < 0) {
      if (errno == EINTR) continue;
      return FileState::Unreadable;
    }
    content.append(chunk, static_cast<std::size_t>(count));
  }
}

bool WriteAll(int fd, const std::string& content) {
  std::size_t written = 0;
  while (written < content.size()) {
    const ssize_t count = ::write(fd, content.data() + written, content.size() - written);
    if (count < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    written += static_cast<std::size_t>(count);
  }
  return true;
}

// Writes a sibling temporary file to the disk and renames it over the target, so a reader sees
// either the old file or the new one, never a part of either, even after a crash.
bool ReplaceFile(const std::filesystem::path& path, const std::string& content) {
  std::string temporary = (path.parent_path() / ("." + path.filename().string() + ".XXXXXX")).string();
  CFileDescriptor file(::mkstemp(temporary.data()));
  if (!file.Valid()) return false;
  const bool written = ::fchmod(file.Get(), 0644) == 0 && WriteAll(file.Get(), content) && ::fsync(file.Get()) == 0;
  const bool closed = ::close(file.Release()) == 0;
  if (!written || !closed || ::rename(temporary.c_str(), path.c_str()) != 0) {
    ::unlink(temporary.c_str());
    return false;
  }
  CFileDescriptor folder(::open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder.Valid()) ::fsync(folder.Get());
  return true;
}

}  // namespace

const char* RootFileName(Root root) {
  switch (root) {
    case Root::ClassesRoot: return "classes_root.reg";
    case Root::LocalMachine: return "local_machine.reg";
    case Root::CurrentUser: return "current_user.reg";
  }
  return "";
}

CExpected<SettingsKey> ReadRootFile(Root root) {
  const std::filesystem::path path = SettingsFolder() / RootFileName(root);
  std::string content;
  switch (ReadWholeFile(path, content)) {
    case FileState::Missing: return SettingsKey{};
    case FileState::Unreadable:
      return Failure{"the settings store " + path.string() + " cannot be read: " + std::strerror(errno)};
    case FileState::Read: break;
  }
  auto parsed = ParseSettingsText(content);
  if (!parsed) return Failure{"the settings store " + path.string() + " cannot be read: " + parsed.Error()};
  return std::move(*parsed);
}

SettingsKey ReadRoot(Root root) {
  auto read = ReadRootFile(root);
  return read ? std::move(*read) : SettingsKey{};
}

bool ModifyRoot(Root root, const std::function<bool(SettingsKey&)>& change) {
  const std::filesystem::path folder = SettingsFolder();
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) return false;
  const std::filesystem::path path = folder / RootFileName(root);

  CFileDescriptor lock(::open((path.string() + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644));
  if (!lock.Valid()) return false;
  while (::flock(lock.Get(), LOCK_EX) != 0) {
    if (errno != EINTR) return false;
  }

  std::string content;
  SettingsKey settings;
  switch (ReadWholeFile(path, content)) {
    case FileState::Missing: break;
    case FileState::Unreadable: return false;
    case FileState::Read: {
      auto parsed = ParseSettingsText(content);
      if (!parsed) return false;
      settings = std::move(*parsed);
      break;
    }
  }
  if (!change(settings)) return false;
  return ReplaceFile(path, FormatSettingsText(settings, std::string("Orvo settings store, ") + RootDisplayName(root)));
}

}  // namespace platform::registry
