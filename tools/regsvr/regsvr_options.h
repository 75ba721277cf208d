#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/expected.h"

namespace orvo::regsvr {

// What the command line asked of orvo-regsvr.
struct RegsvrOptions {
  std::string module;
  bool unregister = false;
  bool perUser = false;
  bool help = false;
};

// The arguments without the program name; a failure saying why when they do not name exactly one
// module (unless they ask for help) or hold an unknown option.
platform::CExpected<RegsvrOptions> ParseRegsvrOptions(const std::vector<std::string_view>& arguments);

}  // namespace orvo::regsvr
