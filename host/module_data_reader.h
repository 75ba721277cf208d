#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "host/module_data.h"
#include "host/module_data_error.h"

namespace orvo::host {

// Bytes that a text handed to ReadModuleData must have readable after its end: the parser reads
// ahead in whole blocks.
inline constexpr std::size_t kModuleDataPadding = 64;

// The most names and values the raw data objects, the offered names and the attribute-name lists
// of one file hold together: some three full buffers' replies. Each costs a string of its own in
// memory however short it is in the file, so without a bound a file of tiny values would take many
// times its size.
inline constexpr std::size_t kMostRawStrings = 4'000'000;

// Reads module data from a JSON text whose buffer has kModuleDataPadding bytes after its end,
// checking every field. A file of more entries than a controller's buffer holds is refused at the
// first one too many, before it is kept, as is one of more than kMostRawStrings raw strings. A
// failure names `source` and, where the fault has a place in the text, its line and column. The
// texts stay in the text's bytes when `bytes` holds them (ModuleData::texts then shares them), and
// are copied out of them otherwise.
ModuleDataResult<ModuleData> ReadModuleData(std::string_view paddedText, const std::string& source,
                                            std::shared_ptr<const char[]> bytes = nullptr);

}  // namespace orvo::host
