/*
 * Reads files through raw descriptors, with ReadFully joining partial reads for ReadWholeFile and
 * system errors returned as failures.
 */
#include "platform/file/whole_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace platform::file {

CExpected<std::string> ReadWholeFile(const std::filesystem::path& path) {
  CFileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (!file.Valid()) return SystemFailure(errno);
  std::string content;
  char chunk[8192];
  for (;;) {
    const std::size_t count = ORVO_TRY(ReadFully(file.Get(), chunk));
    content.append(chunk, count);
    // A short count means the end: a file of exactly 8192 bytes takes a second round that reads 0.
    if (count < sizeof chunk) return content;
  }
}

CExpected<CFileDescriptor> OpenForReading(const std::filesystem::path& path) {
  // O_NONBLOCK stays set on the descriptor, so a later read of a pipe with a writer but no data
  // fails with EAGAIN.
  CFileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!file.Valid()) return SystemFailure(errno);
  return file;
}

CExpected<std::size_t> ReadFully(int descriptor, std::span<char> buffer) {
  std::size_t done = 0;
  while (done < buffer.size()) {
    const ssize_t count = ::read(descriptor, buffer.data() + done, buffer.size() - done);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return SystemFailure(errno);
    if (count == 0) break;
    done += static_cast<std::size_t>(count);
  }
  return done;
}

}  // namespace platform::file
