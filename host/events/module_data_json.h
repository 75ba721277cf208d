#pragma once
#include <string>

#include "host/module_data.h"

namespace orvo::events {

// A module-data file's JSON text for `data`, as the module-data reader reads it back: the
// structured form, and the raw data objects where `data` has any.
std::string ModuleDataJson(const host::ModuleData& data);

}  // namespace orvo::events
