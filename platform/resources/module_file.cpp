#include "platform/resources/module_file.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <span>

#include "platform/file/whole_file.h"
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
  // A file cut short since it was measured: the reader sees the shorter file.
  const CExpected<std::size_t> read =
      file::ReadFully(fd, std::span(reinterpret_cast<char*>(bytes.data()), bytes.size()));
  if (!read) return Failure{"cannot read " + path + ": " + read.Error()};
  bytes.resize(*read);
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
  const std::string path = ORVO_TRY(FullModulePath(fullPath));
  const CExpected<file::CFileDescriptor> opened = file::OpenForReading(path);
  if (!opened) return Failure{"cannot open " + path + ": " + opened.Error()};
  return ReadOpenFile(opened->Get(), path);
}

}  // namespace platform::resources
