/*
 * Keeps each settings root as one text file in the settings folder and turns it into a key tree
 * and back. Reading parses the whole file afresh and takes no lock. Changing runs a read, change
 * and replace cycle under an exclusive lock, so concurrent writers queue up and each starts from
 * its predecessor's result. A failed write leaves its reason in a per-thread text that can be
 * fetched afterwards.
 */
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

#include "platform/file/file_descriptor.h"
#include "platform/file/safe_save.h"
#include "platform/file/whole_file.h"
#include "platform/registry/settings_text.h"

namespace platform::registry {
namespace {

// What a store file that did not exist before gets: the settings are no secret.
constexpr mode_t kStoreFileMode = 0644;

const char* RootDisplayName(Root root) {
  switch (root) {
    case Root::ClassesRoot: return "HKEY_CLASSES_ROOT";
    case Root::LocalMachine: return "HKEY_LOCAL_MACHINE";
    case Root::CurrentUser: return "HKEY_CURRENT_USER";
  }
  return "";
}

using platform::file::CFileDescriptor;

// Per thread, so one thread's failure text is not overwritten by another's. It describes the
// latest ModifyRoot call on this thread.
thread_local std::string writeFailure;

// Returns false in every case so that a caller can record the reason and leave in one statement.
bool FailToWrite(const std::filesystem::path& path, const std::string& reason) {
  writeFailure = "the settings store " + path.string() + " cannot be written: " + reason;
  return false;
}

enum class FileState { Missing, Read, Unreadable };

// Only ENOENT counts as Missing. Any other error must stay distinct, because callers treat a
// missing file as an empty store.
FileState ReadWholeFile(const std::filesystem::path& path, std::string& content) {
  platform::CExpected<std::string> read = platform::file::ReadWholeFile(path);
  if (!read) return read.ErrorCode() == ENOENT ? FileState::Missing : FileState::Unreadable;
  content = std::move(*read);
  return FileState::Read;
}

// A reader sees either the old file or the new one, never a part of either, even after a crash:
// readers take no lock, so the store is never written in place.
bool ReplaceFile(const std::filesystem::path& path, const std::string& content, std::string& reason) {
  platform::file::SaveOptions options;
  options.newFileMode = kStoreFileMode;
  options.fallback = platform::file::InPlaceFallback::Refused;
  platform::file::CSafeSave file(options);
  CExpected<void> saved = file.Open(path);
  if (saved) saved = file.Write(content);
  if (saved) saved = file.Commit();
  if (saved) return true;
  reason = saved.Error();
  return false;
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

// Drops the reason for a failure: an unreadable or unparsable store looks the same as an empty one
// here. Use ReadRootFile where the difference matters.
SettingsKey ReadRoot(Root root) {
  auto read = ReadRootFile(root);
  return read ? std::move(*read) : SettingsKey{};
}

bool ModifyRoot(Root root, const std::function<bool(SettingsKey&)>& change) {
  writeFailure.clear();
  const std::filesystem::path folder = SettingsFolder();
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) return FailToWrite(folder, error.message());
  const std::filesystem::path path = folder / RootFileName(root);

  // The lock sits on a companion file because saving replaces the store file; a lock on the store
  // itself would stay with the replaced file and no longer hold off writers opening the new one.
  const std::string lockPath = path.string() + ".lock";
  CFileDescriptor lock(::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644));
  if (!lock.Valid()) return FailToWrite(path, lockPath + ": " + std::strerror(errno));
  // A signal can interrupt the wait, which is then simply resumed.
  while (::flock(lock.Get(), LOCK_EX) != 0) {
    if (errno != EINTR) return FailToWrite(path, lockPath + ": " + std::strerror(errno));
  }

  // Must be read after the lock is held; an earlier copy could miss another writer's change and
  // undo it on saving.
  std::string content;
  SettingsKey settings;
  switch (ReadWholeFile(path, content)) {
    case FileState::Missing: break;
    case FileState::Unreadable: return FailToWrite(path, std::string("it cannot be read: ") + std::strerror(errno));
    case FileState::Read: {
      auto parsed = ParseSettingsText(content);
      if (!parsed) return FailToWrite(path, "it cannot be read, and is kept as it is: " + parsed.Error());
      settings = std::move(*parsed);
      break;
    }
  }
  // A refusal by the callback writes nothing and leaves the failure text empty, which tells it
  // apart from a failed write.
  if (!change(settings)) return false;
  std::string reason;
  if (!ReplaceFile(path, FormatSettingsText(settings, std::string("Orvo settings store, ") + RootDisplayName(root)),
                   reason))
    return FailToWrite(path, reason);
  return true;
}

const std::string& SettingsWriteFailureText() { return writeFailure; }

}  // namespace platform::registry
