#pragma once
#include <filesystem>
#include <string>

#include "platform/file/file_status.h"

namespace platform::file {

// The whole content of a file. A missing file fails with ENOENT, so callers can tell it from one
// that exists and cannot be read.
CFileResult<std::string> ReadWholeFile(const std::filesystem::path& path);

}  // namespace platform::file
