#pragma once
#include <filesystem>
#include <string>
#include <string_view>

#include "host/module_data.h"
#include "host/module_data_error.h"

namespace orvo::host {

// Reads a module-data file (JSON, UTF-8) and checks every field. Throws CModuleDataError with a
// one-line message when the file cannot be read, is not JSON, or has a field of the wrong kind.
ModuleData LoadModuleDataFile(const std::filesystem::path& file);

// The same for a text already in memory; `source` names it in error messages.
ModuleData ParseModuleData(std::string_view json, const std::string& source);

}  // namespace orvo::host
