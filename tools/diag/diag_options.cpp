#include "tools/diag/diag_options.h"

#include <charconv>
#include <string_view>

#include "core/buffer_limits.h"

namespace orvo::diag {

const char* const kDiagUsage =
    "usage: orvo-diag list FILE [options]\n"
    "       orvo-diag show FILE N [options]\n"
    "       orvo-diag export FILE OUT [options]\n"
    "       orvo-diag generate N [--seed S]\n"
    "\n"
    "  list      the rows of the event list as shown: No., Time, Date, Event, tab-separated\n"
    "  show      clicks the N-th row shown and prints its position, event ID and details\n"
    "  export    presses Save and writes the event log (UTF-16) to OUT\n"
    "  generate  writes a module-data file with N entries (0 to 99999) to standard output\n"
    "\n"
    "options, applied in this order:\n"
    "  --language NAME   the control's language (ENGLISH, GERMAN, FRENCH, SPANISH, ITALIAN,\n"
    "                    JAPANESE, CHINESE), set before connecting\n"
    "  --extended        extended access (the Diagnostic_Ex data object)\n"
    "  --time-diff       checks 'Time including CPU/local time difference'\n"
    "  --hex             clicks 'Hex'\n"
    "  --sort no|event   clicks the header of No. or Event; repeatable\n"
    "\n"
    "The control is activated through the settings store ($ORVO_SETTINGS_ROOT); its module must\n"
    "be registered (orvo-regsvr) and SharedPath must name the language modules' folder.\n";

namespace {

template <typename Number>
Number ParseNumber(const std::string& text, const char* what) {
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty())
    throw CUsageError(std::string(what) + " must be a number, not '" + text + "'");
  return value;
}

}  // namespace

DiagOptions ParseDiagOptions(const std::vector<std::string>& arguments) {
  DiagOptions options;
  std::vector<std::string> positional;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    auto value = [&](const char* option) -> const std::string& {
      if (i + 1 >= arguments.size()) throw CUsageError(std::string(option) + " needs a value");
      return arguments[++i];
    };
    if (argument == "--help" || argument == "-h") {
      options.command = DiagCommand::Help;
      return options;
    }
    if (argument == "--language") {
      options.language = value("--language");
    } else if (argument == "--extended") {
      options.extended = true;
    } else if (argument == "--time-diff") {
      options.timeDiff = true;
    } else if (argument == "--hex") {
      options.hex = true;
    } else if (argument == "--sort") {
      const std::string& column = value("--sort");
      if (column == "no")
        options.sorts.push_back(SortColumn::Number);
      else if (column == "event")
        options.sorts.push_back(SortColumn::Event);
      else
        throw CUsageError("--sort takes no or event, not '" + column + "'");
    } else if (argument == "--seed") {
      options.seed = ParseNumber<std::uint32_t>(value("--seed"), "--seed");
    } else if (argument.size() > 1 && argument[0] == '-' && (argument[1] < '0' || argument[1] > '9')) {
      throw CUsageError("unknown option " + argument);
    } else {
      positional.push_back(argument);
    }
  }
  if (positional.empty()) throw CUsageError("no command given");
  const std::string& command = positional[0];
  const std::size_t expected = command == "list" ? 2 : command == "generate" ? 2 : command == "show" ? 3
                               : command == "export"                          ? 3
                                                                              : 0;
  if (expected == 0) throw CUsageError("unknown command '" + command + "'");
  if (positional.size() != expected) throw CUsageError("wrong number of arguments for " + command);
  if (command == "generate") {
    options.command = DiagCommand::Generate;
    options.count = ParseNumber<std::size_t>(positional[1], "N");
    if (options.count > static_cast<std::size_t>(kMostBufferEntries))
      throw CUsageError("N is at most " + std::to_string(kMostBufferEntries) + ", the most a controller's buffer holds");
    return options;
  }
  options.file = positional[1];
  if (command == "list") {
    options.command = DiagCommand::List;
  } else if (command == "show") {
    options.command = DiagCommand::Show;
    options.row = ParseNumber<int>(positional[2], "N");
    if (options.row < 1) throw CUsageError("N counts rows from 1");
  } else {
    options.command = DiagCommand::Export;
    options.output = positional[2];
  }
  return options;
}

}  // namespace orvo::diag
