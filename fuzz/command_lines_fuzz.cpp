// Any command line of orvo-diag, orvo-settings and orvo-regsvr: each parser gives what to do or
// the line that says why not, never an exception, which would end the program unhandled.
//
// Input: a first byte choosing the program, then the arguments, each ended by a zero byte.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_input.h"
#include "tools/diag/diag_options.h"
#include "tools/regsvr/regsvr_options.h"
#include "tools/settings/settings_command.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::vector<std::string_view> arguments = orvo::fuzz::Split(orvo::fuzz::Bytes(data + 1, size - 1), '\0');
  switch (data[0] % 3) {
    case 0: {
      const auto options = orvo::diag::ParseDiagOptions(std::vector<std::string>(arguments.begin(), arguments.end()));
      if (!options && options.Error().empty()) std::abort();
      break;
    }
    case 1: {
      const auto command = orvo::settings::ParseSettingsCommand(arguments);
      if (!command && command.Error().empty()) std::abort();
      break;
    }
    default: {
      const auto options = orvo::regsvr::ParseRegsvrOptions(arguments);
      if (!options && options.Error().empty()) std::abort();
      break;
    }
  }
  return 0;
}
