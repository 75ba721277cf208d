/*
 * Names the temporary files of a save and later clears away those whose writer has ended. The
 * process id inside the name is the only link between file and writer: TemporaryNameBeside puts it
 * there, TemporaryOwner parses it back, and RemoveStaleTemporaries asks the system whether that
 * process still exists. Builder and parser must agree on the format, so a change to one needs the
 * same change in the other.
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
// Must equal the width in the "%016llx" below, or no name made here would be recognised again.
constexpr std::size_t kRandomDigits = 16;

bool IsHexDigits(std::string_view text) {
  for (const char c : text) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return !text.empty();
}

// A process that cannot be signalled for want of permission still runs.
bool ProcessIsGone(pid_t process) { return ::kill(process, 0) != 0 && errno == ESRCH; }

}  // namespace

std::filesystem::path TemporaryNameBeside(const std::filesystem::path& folder) {
  thread_local std::mt19937_64 generator{std::random_device{}()};
  // The longest name is 11 + 20 + 1 + 16 + 4 = 52 characters, so 64 leaves room for the
  // terminator.
  char name[64];
  std::snprintf(name, sizeof name, "%.*s%ld-%016llx%.*s", static_cast<int>(kPrefix.size()), kPrefix.data(),
                static_cast<long>(::getpid()), static_cast<unsigned long long>(generator()),
                static_cast<int>(kSuffix.size()), kSuffix.data());
  return folder / name;
}

std::optional<pid_t> TemporaryOwner(std::string_view fileName) {
  if (!fileName.starts_with(kPrefix) || !fileName.ends_with(kSuffix)) return std::nullopt;
  // The lengths cannot underflow: the prefix ends in '-' and the suffix starts with '.', so they
  // never overlap in a matching name.
  std::string_view middle = fileName.substr(kPrefix.size(), fileName.size() - kPrefix.size() - kSuffix.size());
  const std::size_t dash = middle.find('-');
  if (dash == std::string_view::npos || middle.size() - dash - 1 != kRandomDigits) return std::nullopt;
  if (!IsHexDigits(middle.substr(dash + 1))) return std::nullopt;
  pid_t owner = 0;
  const char* end = middle.data() + dash;
  const auto [stop, failure] = std::from_chars(middle.data(), end, owner);
  // The number must fill the whole part before the dash, so "12x" is refused. Zero and negative
  // ids are refused because kill() takes them for process groups.
  if (failure != std::errc() || stop != end || owner <= 0) return std::nullopt;
  return owner;
}

void RemoveStaleTemporaries(const std::filesystem::path& folder) {
  std::error_code failure;
  for (std::filesystem::directory_iterator entry(folder, failure), end; !failure && entry != end;
       entry.increment(failure)) {
    const std::optional<pid_t> owner = TemporaryOwner(entry->path().filename().native());
    if (!owner || !ProcessIsGone(*owner)) continue;
    struct stat found {};
    // lstat looks at the entry itself, so a symbolic link with a matching name stays.
    if (::lstat(entry->path().c_str(), &found) != 0 || !S_ISREG(found.st_mode)) continue;
    ::unlink(entry->path().c_str());
  }
}

}  // namespace platform::file
