#pragma once
#include <filesystem>
#include <string>

#include "platform/text/expected.h"

namespace platform::file {

// The whole content of a file. A missing file fails with ENOENT, so callers can tell it from one
// that exists and cannot be read.
CExpected<std::string> ReadWholeFile(const std::filesystem::path& path);

}  // namespace platform::file
