#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::resources {

// The bytes of one named section of a module file (a 64-bit little-endian ELF file), read from
// the file without loading it. A file that is not such a module, that is cut short, or that lacks
// the section gives nothing, with `error` saying why. `modulePath` is a full path, taken as it is.
std::optional<std::vector<std::uint8_t>> ReadModuleSection(const std::u16string& modulePath,
                                                           std::string_view sectionName, std::string& error);

}  // namespace platform::resources
