/*
 * Builds names that carry the id of the process that made them, and later reads that id back to
 * decide what may be deleted. OwnedName and OwnerOf are two halves of one format, so a change to
 * either must be matched in the other. A sweep lists a folder, parses the names, probes the owning
 * process and hands a dead one's entry to a remover, which checks its type. Sweeps report no
 * failure: what cannot be examined or removed stays.
 */
#include "platform/file/save_leftovers.h"

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <random>
#include <system_error>

namespace platform::file {
namespace {

constexpr std::string_view kPrefix = ".orvo-save-";
constexpr std::string_view kSuffix = ".tmp";
constexpr std::string_view kScratchPrefix = "orvo-scratch-";
// Must match the %016llx in OwnedName: 64 bits, zero-padded, give 16 digits.
constexpr std::size_t kRandomDigits = 16;

bool IsHexDigits(std::string_view text) {
  for (const char c : text) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return !text.empty();
}

// A process that cannot be signalled for want of permission still runs.
bool ProcessIsGone(pid_t process) { return ::kill(process, 0) != 0 && errno == ESRCH; }

// "<prefix><process id>-<random><suffix>", the random part in lower-case hexadecimal.
std::filesystem::path OwnedName(const std::filesystem::path& folder, std::string_view prefix, std::string_view suffix) {
  // Threads share a process id, so the random part alone keeps their names apart.
  thread_local std::mt19937_64 generator{std::random_device{}()};
  // Even a 20-character id fits: 11 + 20 + 1 + 16 + 4 = 52 characters and the terminator.
  char name[64];
  std::snprintf(name, sizeof name, "%.*s%ld-%016llx%.*s", static_cast<int>(prefix.size()), prefix.data(),
                static_cast<long>(::getpid()), static_cast<unsigned long long>(generator()),
                static_cast<int>(suffix.size()), suffix.data());
  return folder / name;
}

std::optional<pid_t> OwnerOf(std::string_view fileName, std::string_view prefix, std::string_view suffix) {
  // The length test keeps the subtraction below from wrapping when prefix and suffix would
  // overlap.
  if (fileName.size() < prefix.size() + suffix.size() || !fileName.starts_with(prefix) || !fileName.ends_with(suffix))
    return std::nullopt;
  std::string_view middle = fileName.substr(prefix.size(), fileName.size() - prefix.size() - suffix.size());
  const std::size_t dash = middle.find('-');
  // For "4711-00000000000000ab" the dash is at 4, and 21 - 4 - 1 = 16 passes.
  if (dash == std::string_view::npos || middle.size() - dash - 1 != kRandomDigits) return std::nullopt;
  if (!IsHexDigits(middle.substr(dash + 1))) return std::nullopt;
  pid_t owner = 0;
  const char* end = middle.data() + dash;
  const auto [stop, failure] = std::from_chars(middle.data(), end, owner);
  // Stopping before the dash means a stray character, as in "12x-". Zero and negative ids are
  // refused because kill takes them for groups of processes.
  if (failure != std::errc() || stop != end || owner <= 0) return std::nullopt;
  return owner;
}

}  // namespace

std::filesystem::path TemporaryNameBeside(const std::filesystem::path& folder) {
  return OwnedName(folder, kPrefix, kSuffix);
}

std::optional<pid_t> TemporaryOwner(std::string_view fileName) { return OwnerOf(fileName, kPrefix, kSuffix); }

std::filesystem::path ScratchFolderNameIn(const std::filesystem::path& folder) {
  return OwnedName(folder, kScratchPrefix, "");
}

std::optional<pid_t> ScratchFolderOwner(std::string_view folderName) { return OwnerOf(folderName, kScratchPrefix, ""); }

namespace {

// Hands `remove` every entry of `folder` whose name is ours by `ownerOf` and whose process is gone,
// with what lstat says of it.
template <typename OwnerOf, typename Remove>
void RemoveStale(const std::filesystem::path& folder, OwnerOf ownerOf, Remove remove) {
  std::error_code failure;
  // The error_code forms keep an unreadable folder from throwing; the sweep just ends there.
  for (std::filesystem::directory_iterator entry(folder, failure), end; !failure && entry != end;
       entry.increment(failure)) {
    const std::optional<pid_t> owner = ownerOf(entry->path().filename().native());
    if (!owner || !ProcessIsGone(*owner)) continue;
    struct stat found {};
    // lstat does not follow a link, so the remover judges the link itself, not its target.
    if (::lstat(entry->path().c_str(), &found) == 0) remove(entry->path(), found);
  }
}

}  // namespace

void RemoveStaleTemporaries(const std::filesystem::path& folder) {
  RemoveStale(folder, TemporaryOwner, [](const std::filesystem::path& path, const struct stat& found) {
    if (S_ISREG(found.st_mode)) ::unlink(path.c_str());
  });
}

void RemoveStaleScratchFolders(const std::filesystem::path& folder) {
  RemoveStale(folder, ScratchFolderOwner, [](const std::filesystem::path& path, const struct stat& found) {
    // In a folder everyone shares, only a real folder of our own user is ours to remove.
    if (!S_ISDIR(found.st_mode) || found.st_uid != ::geteuid()) return;
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  });
}

}  // namespace platform::file
