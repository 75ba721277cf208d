/*
 * Appends chunks until read() reports the end, without relying on a size asked for beforehand; an
 * empty file gives an empty string, and a failure part-way drops what was read.
 */
#include "platform/file/whole_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/file/file_descriptor.h"

namespace platform::file {

CExpected<std::string> ReadWholeFile(const std::filesystem::path& path) {
  const CFileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (!file.Valid()) return SystemFailure(errno);
  std::string content;
  char chunk[8192];
  for (;;) {
    const ssize_t count = ::read(file.Get(), chunk, sizeof chunk);
    if (count == 0) return content;
    if (count < 0) {
      // A signal interrupted the read before any bytes arrived, so nothing is lost by trying
      // again.
      if (errno == EINTR) continue;
      return SystemFailure(errno);
    }
    content.append(chunk, static_cast<std::size_t>(count));
  }
}

}  // namespace platform::file
