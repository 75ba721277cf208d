#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <sys/types.h>
#include <utility>

#include "platform/text/expected.h"

namespace platform::file {

// What a file is, for a reader that takes regular files only.
enum class FileKind { Regular, Folder, Fifo, CharacterDevice, BlockDevice, Socket, Other };

FileKind KindOfFile(mode_t mode);

// Why a file was not read whole, for the reader to say in its own words: the system refused a
// step (opening, measuring, reading: the reason is the system's), the file is not a regular one,
// or it is larger than the reader takes.
struct RegularFileFailure : Failure {
  enum class Step { Open, Measure, NotRegular, TooLarge, Read };

  RegularFileFailure(Step step, Failure failure) : Failure(std::move(failure)), step(step) {}

  Step step;
  // The kind of a file that is not a regular one.
  FileKind kind = FileKind::Regular;
  // The size of a file that is too large.
  std::uint64_t size = 0;
};

// Where the bytes of a file of `size` bytes go: a buffer of exactly that many.
using FileBuffer = std::function<std::span<char>(std::size_t size)>;

// Reads the regular file at `path` whole: opened without waiting (a FIFO would wait for a writer
// that may never come) and measured once, so that a FIFO, a device, a folder or a socket is
// refused at once and a file of more than `limit` bytes before a byte of it is read. The bytes go
// where `buffer` says; the count read is fewer than the size when the file was cut short since.
CExpected<std::size_t, RegularFileFailure> ReadRegularFile(const std::filesystem::path& path, std::uint64_t limit,
                                                           const FileBuffer& buffer);

}  // namespace platform::file
