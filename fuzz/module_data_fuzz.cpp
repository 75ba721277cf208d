// Any bytes as a module-data file: the reader either yields data or one clear failure, never a
// crash, a hang or an exception.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "host/module_data_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto read = orvo::host::ParseModuleData(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.json");
  if (!read && read.Error().empty()) std::abort();
  return 0;
}
