#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvo::regsvr {

// What the command line asked of orvo-regsvr.
struct RegsvrOptions {
  std::string module;
  bool unregister = false;
  bool perUser = false;
  bool help = false;
};

// The arguments without the program name; nullopt with `problem` saying why when they do not
// name exactly one module (unless they ask for help) or hold an unknown option.
std::optional<RegsvrOptions> ParseRegsvrOptions(const std::vector<std::string_view>& arguments, std::string& problem);

}  // namespace orvo::regsvr
