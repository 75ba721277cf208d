#pragma once
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace orvo::diag {

enum class DiagCommand { List, Show, Export, Generate, Help };
enum class SortColumn { Number, Event };

// What the command line asked for. The view options apply, in this order, to list, show and
// export: the language before connecting, the access mode, the time-difference box, Hex format,
// then the header clicks in the order given.
struct DiagOptions {
  DiagCommand command = DiagCommand::Help;
  std::string file;
  int row = 0;           // show: 1-based, in the order shown
  std::string output;    // export
  std::size_t count = 0; // generate
  std::uint32_t seed = 1;
  std::optional<std::string> language;
  bool extended = false;
  bool timeDiff = false;
  bool hex = false;
  std::vector<SortColumn> sorts;
};

// A command line that does not say what to do; its text is shown with the usage.
class CUsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

DiagOptions ParseDiagOptions(const std::vector<std::string>& arguments);

extern const char* const kDiagUsage;

}  // namespace orvo::diag
