#include "platform/resources/module_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/text/utf.h"

namespace platform::resources {
namespace {

const char* KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a plain file";
}

// The content of the file open as `fd`, checked to be a plain file of a size a module may have.
CExpected<std::vector<std::uint8_t>> ReadOpenFile(int fd, const std::string& path) {
  struct stat status {};
  if (::fstat(fd, &status) != 0) return Failure{"cannot read " + path + ": " + std::strerror(errno)};
  if (!S_ISREG(status.st_mode)) return Failure{path + " is " + KindOf(status.st_mode) + ", not a module file"};
  const auto size = static_cast<std::uint64_t>(status.st_size);
  if (size > kMaxModuleFileSize)
    return Failure{path + " is larger than a module file may be (" + std::to_string(size) + " bytes, at most " +
                   std::to_string(kMaxModuleFileSize) + ")"};

  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t count = ::read(fd, bytes.data() + done, bytes.size() - done);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return Failure{"cannot read " + path + ": " + std::strerror(errno)};
    if (count == 0) break;  // cut short since it was measured: the reader sees the shorter file
    done += static_cast<std::size_t>(count);
  }
  bytes.resize(done);
  return bytes;
}

}  // namespace

CExpected<std::string> FullModulePath(const std::u16string& path) {
  std::string file = ToUtf8(path);
  if (FromUtf8(file) != path || file.find('\0') != std::string::npos || !file.starts_with('/'))
    return Failure{"not a full path: " + file};
  return file;
}

CExpected<std::string> LoadableModulePath(const std::u16string& path) {
  auto file = FullModulePath(path);
  if (!file) return file;
  struct stat status {};
  // A file that does not exist is left to the loader, whose reason says so.
  if (::stat(file->c_str(), &status) == 0 && !S_ISREG(status.st_mode))
    return Failure{*file + " is " + KindOf(status.st_mode) + ", not a module file"};
  return file;
}

CExpected<std::vector<std::uint8_t>> ReadModuleFile(const std::u16string& fullPath) {
  const auto path = FullModulePath(fullPath);
  if (!path) return Failure{path.Error()};
  // Not blocking: opening a FIFO for reading would otherwise wait for a writer that never comes.
  const int fd = ::open(path->c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return Failure{"cannot open " + *path + ": " + std::strerror(errno)};
  auto bytes = ReadOpenFile(fd, *path);
  ::close(fd);
  return bytes;
}

}  // namespace platform::resources
