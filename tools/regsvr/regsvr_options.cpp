/*
 * Turns the arguments into RegsvrOptions in one pass, stopping at the first unknown option or
 * second module.
 */
#include "tools/regsvr/regsvr_options.h"

namespace orvo::regsvr {

platform::CExpected<RegsvrOptions> ParseRegsvrOptions(const std::vector<std::string_view>& arguments) {
  RegsvrOptions options;
  bool haveModule = false;
  for (const std::string_view arg : arguments) {
    if (arg == "--help" || arg == "-h") {
      options.help = true;
    } else if (arg == "--unregister" || arg == "-u") {
      options.unregister = true;
    } else if (arg == "--per-user") {
      options.perUser = true;
    } else if (arg.starts_with("-") && arg != "-") {
      // A lone "-" is let through and counts as a module name.
      return platform::Failure{"unknown option " + std::string(arg)};
    } else if (haveModule) {
      return platform::Failure{"only one module can be given"};
    } else {
      options.module = std::string(arg);
      haveModule = true;
    }
  }
  // Checked after the loop, so --help excuses a missing module wherever it stands.
  if (!haveModule && !options.help) return platform::Failure{"no module given"};
  return options;
}

}  // namespace orvo::regsvr
