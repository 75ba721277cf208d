#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/text/expected.h"

namespace platform::resources {

// The largest module file the platform reads. Every module it builds is far smaller; the limit
// keeps a wrong path (a disk image, a log) from filling memory before it is found out.
inline constexpr std::uint64_t kMaxModuleFileSize = std::uint64_t{256} << 20;

// The file name the system's calls take for a module path, or why the path is not one: only a
// full path (starting with "/", no zero in it, valid UTF-16) names a module, so nothing is ever
// looked for in the current folder or along a search path.
CExpected<std::string> FullModulePath(const std::u16string& path);

// The same path, once it is known to name a regular file, for the system's loader: a FIFO, a
// device, a folder or a socket is refused before the loader would open it and wait.
CExpected<std::string> LoadableModulePath(const std::u16string& path);

// The whole content of the module file at `fullPath`, read into memory, so that a file cut short
// or rewritten afterwards cannot change or break what was read. Only a regular file is read: a
// FIFO, a device, a folder or a socket is refused at once, without waiting for a writer, and a
// file larger than kMaxModuleFileSize is refused before anything is read.
CExpected<std::vector<std::uint8_t>> ReadModuleFile(const std::u16string& fullPath);

}  // namespace platform::resources
