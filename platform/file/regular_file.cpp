/*
 * Reads a regular file whole into memory the caller supplies, making its checks on one open
 * descriptor before asking for that memory. A failure carries the step that stopped it.
 */
#include "platform/file/regular_file.h"

#include <sys/stat.h>

#include <cerrno>

#include "platform/file/whole_file.h"

namespace platform::file {

// Only the type bits count, so permissions do not matter: 0100644 gives Regular and 0040755 gives
// Folder.
FileKind KindOfFile(mode_t mode) {
  if (S_ISREG(mode)) return FileKind::Regular;
  if (S_ISDIR(mode)) return FileKind::Folder;
  if (S_ISFIFO(mode)) return FileKind::Fifo;
  if (S_ISCHR(mode)) return FileKind::CharacterDevice;
  if (S_ISBLK(mode)) return FileKind::BlockDevice;
  if (S_ISSOCK(mode)) return FileKind::Socket;
  return FileKind::Other;
}

CExpected<std::size_t, RegularFileFailure> ReadRegularFile(const std::filesystem::path& path, std::uint64_t limit,
                                                           const FileBuffer& buffer) {
  using Step = RegularFileFailure::Step;
  const CExpected<CFileDescriptor> file = OpenForReading(path);
  if (!file) return RegularFileFailure(Step::Open, file.GetFailure());
  struct stat status {};
  // Measuring the descriptor, not the path, keeps the checked file and the read file the same if
  // the path is replaced meanwhile.
  if (::fstat(file->Get(), &status) != 0) return RegularFileFailure(Step::Measure, SystemFailure(errno));
  if (const FileKind kind = KindOfFile(status.st_mode); kind != FileKind::Regular) {
    RegularFileFailure refused(Step::NotRegular, Failure{"not a regular file"});
    refused.kind = kind;
    return refused;
  }
  const auto size = static_cast<std::uint64_t>(status.st_size);
  // The limit itself is allowed: with 100, a file of 100 bytes is read and one of 101 is refused.
  if (size > limit) {
    RegularFileFailure refused(Step::TooLarge, Failure{"larger than " + std::to_string(limit) + " bytes"});
    refused.size = size;
    return refused;
  }
  // The file is read as it was when it was measured: what is written to it meanwhile is not.
  const CExpected<std::size_t> read = ReadFully(file->Get(), buffer(static_cast<std::size_t>(size)));
  if (!read) return RegularFileFailure(Step::Read, read.GetFailure());
  return *read;
}

}  // namespace platform::file
