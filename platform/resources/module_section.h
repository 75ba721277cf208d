#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/expected.h"

namespace platform::resources {

// The bytes of the section `sectionName` within the bytes of a whole module file (a 64-bit
// little-endian ELF file), found through its section table with every offset and size checked
// against the bytes at hand. A file that is not such a module, that is cut short or that lacks
// the section gives the reason, phrased to follow the file's name ("is cut short in ...").
CExpected<std::span<const std::uint8_t>> FindModuleSection(std::span<const std::uint8_t> file,
                                                           std::string_view sectionName);

// The same section of the module file at `modulePath` (a full path, taken as it is), read
// without loading the module. The file is read as ReadModuleFile reads it.
CExpected<std::vector<std::uint8_t>> ReadModuleSection(const std::u16string& modulePath, std::string_view sectionName);

}  // namespace platform::resources
