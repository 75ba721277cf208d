/*
 * Creates a process-owned folder under a fresh name and deletes it with its owning object. Path
 * and termination mark move together; an empty path means nothing is owned.
 */
#include "platform/file/scratch_folder.h"

#include <sys/stat.h>

#include <cerrno>
#include <system_error>
#include <utility>

#include "platform/file/save_leftovers.h"

namespace platform::file {
namespace {

constexpr int kNameAttempts = 100;
constexpr mode_t kOwnerOnly = 0700;

}  // namespace

CExpected<CScratchFolder> CScratchFolder::Create() {
  std::error_code failure;
  const std::filesystem::path shared = std::filesystem::temp_directory_path(failure);
  if (failure) return SystemFailure(failure.value());
  RemoveStaleScratchFolders(shared);
  // EEXIST lets the first attempt in; afterwards only a taken name or an interruption is retried.
  int lastError = EEXIST;
  for (int attempt = 0; attempt < kNameAttempts && (lastError == EEXIST || lastError == EINTR); ++attempt) {
    const std::filesystem::path candidate = ScratchFolderNameIn(shared);
    if (::mkdir(candidate.c_str(), kOwnerOnly) == 0) return CScratchFolder(candidate);
    lastError = errno;
  }
  return SystemFailure(lastError);
}

// The mark reads the member, since `made` is already moved from; folder must stay declared before
// mark.
CScratchFolder::CScratchFolder(std::filesystem::path made)
    : folder(std::move(made)), mark(folder, CLeftoverMark::Kind::Folder) {}

CScratchFolder::CScratchFolder(CScratchFolder&& other) noexcept
    : folder(std::exchange(other.folder, {})), mark(std::move(other.mark)) {}

CScratchFolder::~CScratchFolder() {
  if (folder.empty()) return;
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
  // Cleared after the removal, so a signal during it still finds the folder marked.
  mark.Clear();
}

}  // namespace platform::file
