#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "host/module_data.h"

namespace orvo::host {

// Bytes that a text handed to ReadModuleData must have readable after its end: the parser reads
// ahead in whole blocks.
inline constexpr std::size_t kModuleDataPadding = 64;

// Reads module data from a JSON text whose buffer has kModuleDataPadding bytes after its end,
// checking every field. Throws CModuleDataError, naming `source` and, where the fault has a place
// in the text, its line and column.
ModuleData ReadModuleData(std::string_view paddedText, const std::string& source);

}  // namespace orvo::host
