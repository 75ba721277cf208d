#pragma once
#include <cstddef>
#include <filesystem>
#include <span>
#include <string>

#include "platform/file/file_descriptor.h"
#include "platform/text/expected.h"

namespace platform::file {

// The whole content of a file. A missing file fails with ENOENT, so callers can tell it from one
// that exists and cannot be read.
CExpected<std::string> ReadWholeFile(const std::filesystem::path& path);

// A file opened for reading without waiting: opening a FIFO would otherwise wait for a writer that
// may never come. The descriptor, or the system's failure.
CExpected<CFileDescriptor> OpenForReading(const std::filesystem::path& path);

// Reads into `buffer` until it is full or the file ends sooner (it was cut short since it was
// measured), going on after a read the system interrupted. The count read, or the system's failure.
CExpected<std::size_t> ReadFully(int descriptor, std::span<char> buffer);

}  // namespace platform::file
