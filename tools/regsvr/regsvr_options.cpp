#include "tools/regsvr/regsvr_options.h"

namespace orvo::regsvr {

std::optional<RegsvrOptions> ParseRegsvrOptions(const std::vector<std::string_view>& arguments, std::string& problem) {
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
      problem = "unknown option " + std::string(arg);
      return std::nullopt;
    } else if (haveModule) {
      problem = "only one module can be given";
      return std::nullopt;
    } else {
      options.module = std::string(arg);
      haveModule = true;
    }
  }
  if (!haveModule && !options.help) {
    problem = "no module given";
    return std::nullopt;
  }
  return options;
}

}  // namespace orvo::regsvr
