// Any bytes as a module-data file: the reader either yields data or one clear error, never a
// crash, a hang or another exception.
#include <cstdint>
#include <string_view>

#include "host/module_data_error.h"
#include "host/module_data_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    orvo::host::ParseModuleData(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.json");
  } catch (const orvo::host::CModuleDataError&) {
  }
  return 0;
}
