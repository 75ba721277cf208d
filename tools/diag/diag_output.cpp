#include "tools/diag/diag_output.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <csignal>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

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

namespace {

void WriteAll(int descriptor, std::string_view bytes, const std::filesystem::path& output,
              const std::string& temporary) {
  std::size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t count = ::write(descriptor, bytes.data() + written, bytes.size() - written);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) {
      const int error = count < 0 ? errno : EIO;
      ::close(descriptor);
      if (!temporary.empty()) ::unlink(temporary.c_str());
      CannotWrite(output.string(), error);
    }
    written += static_cast<std::size_t>(count);
  }
}

}  // namespace

void WriteOutputFile(const std::filesystem::path& output, std::string_view bytes) {
  CheckOutputPath(output);
  std::error_code ignored;
  // Something that is not a regular file (a device, a pipe) is written to, never renamed over.
  if (std::filesystem::exists(output, ignored) && !std::filesystem::is_regular_file(output, ignored)) {
    const int descriptor = ::open(output.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (descriptor < 0) CannotWrite(output.string(), errno);
    WriteAll(descriptor, bytes, output, "");
    if (::close(descriptor) != 0) CannotWrite(output.string(), errno);
    return;
  }
  std::filesystem::path folder = output.parent_path();
  if (folder.empty()) folder = ".";
  std::string name = ".";  // appended: a literal put before a temporary trips GCC 12's overlap check
  name += output.filename().string();
  name += ".XXXXXX";
  std::string temporary = (folder / name).string();
  const int descriptor = ::mkstemp(temporary.data());
  if (descriptor < 0) CannotWrite(output.string(), errno);
  WriteAll(descriptor, bytes, output, temporary);
  // The temporary file is made private; the file takes the mode a newly created file gets.
  ::fchmod(descriptor, 0644 & ~[] {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
  }());
  if (::close(descriptor) != 0 || ::rename(temporary.c_str(), output.c_str()) != 0) {
    const int error = errno;
    ::unlink(temporary.c_str());
    CannotWrite(output.string(), error);
  }
}

}  // namespace orvo::diag
