#include "tools/diag/diag_output.h"

#include <fcntl.h>
#include <csignal>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/file/safe_save.h"
#include "tools/diag/diag_session.h"

namespace orvo::diag {
namespace {

[[noreturn]] void CannotWrite(const std::string& what, int error) {
  throw CDiagError("cannot write to " + what + ": " + std::strerror(error));
}

}  // namespace

void GuardStandardOutput() {
  std::signal(SIGPIPE, SIG_IGN);
  // A closed descriptor 1 would be handed to the next file opened, and output would land there.
  // Opened read-only in its place, every write to it fails as a write to a closed output does.
  if (::fcntl(STDOUT_FILENO, F_GETFD) < 0 && errno == EBADF) {
    const int placeholder = ::open("/dev/null", O_RDONLY);
    if (placeholder >= 0 && placeholder != STDOUT_FILENO) {
      ::dup2(placeholder, STDOUT_FILENO);
      ::close(placeholder);
    }
  }
}

void WriteStandardOutput(std::string_view bytes) {
  if (bytes.empty()) return;
  if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size()) CannotWrite("standard output", errno);
}

void FlushStandardOutput() {
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) CannotWrite("standard output", errno ? errno : EIO);
}

void CheckOutputPath(const std::filesystem::path& output) {
  std::error_code ignored;
  if (std::filesystem::is_directory(output, ignored))
    throw CDiagError(output.string() + " is a folder; name the file to write");
}

void WriteOutputFile(const std::filesystem::path& output, std::string_view bytes) {
  CheckOutputPath(output);
  const platform::CExpected<void> saved = platform::file::SaveWholeFile(output, bytes);
  if (!saved) throw CDiagError("cannot write to " + output.string() + ": " + saved.Error());
}

}  // namespace orvo::diag
