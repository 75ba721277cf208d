#include "tools/diag/diag_output.h"

#include <fcntl.h>
#include <csignal>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/file/safe_save.h"

namespace orvo::diag {
namespace {

// The error number of the first write to standard output that failed; 0 while none has.
int unwrittenError = 0;

platform::Failure CannotWrite(const std::string& what, int error) {
  return platform::Failure{"cannot write to " + what + ": " + std::strerror(error), error};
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
  if (bytes.empty() || unwrittenError != 0) return;
  if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size()) unwrittenError = errno ? errno : EIO;
}

platform::CExpected<void> StandardOutputWritten() {
  if (unwrittenError != 0) return CannotWrite("standard output", unwrittenError);
  return {};
}

platform::CExpected<void> FlushStandardOutput() {
  ORVO_TRY(StandardOutputWritten());
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
    unwrittenError = errno ? errno : EIO;
    return CannotWrite("standard output", unwrittenError);
  }
  return {};
}

platform::CExpected<void> CheckOutputPath(const std::filesystem::path& output) {
  std::error_code ignored;
  if (std::filesystem::is_directory(output, ignored))
    return platform::Failure{output.string() + " is a folder; name the file to write"};
  return {};
}

platform::CExpected<void> WriteOutputFile(const std::filesystem::path& output, std::string_view bytes) {
  ORVO_TRY(CheckOutputPath(output));
  const platform::CExpected<void> saved = platform::file::SaveWholeFile(output, bytes);
  if (!saved) return platform::Failure{"cannot write to " + output.string() + ": " + saved.Error(), saved.ErrorCode()};
  return {};
}

}  // namespace orvo::diag
