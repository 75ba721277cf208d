#pragma once
#include <filesystem>
#include <string>

#include "host/module_data.h"

namespace orvo::events {

// The name a buffer's rows carry among the rows of other buffers: the module's name with its rack
// and slot, "Orvo CX-240 (rack 0, slot 2)" (what of rack and slot the data gives), or, when the
// data names no module, the file's name.
std::string BufferSourceName(const host::ModulePersonality& personality, const std::filesystem::path& file);

}  // namespace orvo::events
