// orvo-diag: the diagnostic control on a headless window system, for scripts, servers without a
// display and tests. It embeds the control as any container does, connects it to a module-data
// file, and acts on the dialog through the clicks a user would make.
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "host/module_data_generator.h"
#include "platform/text/utf.h"
#include "tools/diag/diag_options.h"
#include "tools/diag/diag_session.h"

namespace {

using orvo::diag::DiagCommand;

// Line ends of the boxes become the terminal's.
std::string TerminalText(const std::u16string& text) {
  std::string result = platform::ToUtf8(text);
  std::string::size_type at = 0;
  while ((at = result.find("\r\n", at)) != std::string::npos) result.erase(at, 1);
  return result;
}

int Run(const orvo::diag::DiagOptions& options) {
  if (options.command == DiagCommand::Generate) {
    std::cout << orvo::host::GenerateModuleData(options.count, options.seed);
    return std::cout ? 0 : 1;
  }
  orvo::diag::CDiagSession session(options);
  switch (options.command) {
    case DiagCommand::List:
      for (const auto& row : session.Rows()) {
        std::string line;
        for (std::size_t column = 0; column < row.size(); ++column)
          line += (column ? "\t" : "") + TerminalText(row[column]);
        std::cout << line << '\n';
      }
      break;
    case DiagCommand::Show:
      for (const std::u16string& box : session.ShowRow(options.row - 1)) std::cout << TerminalText(box) << '\n';
      break;
    case DiagCommand::Export:
      session.Export(options.output);
      break;
    default:
      break;
  }
  std::cout.flush();
  return std::cout ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  orvo::diag::DiagOptions options;
  try {
    options = orvo::diag::ParseDiagOptions(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const orvo::diag::CUsageError& error) {
    std::fprintf(stderr, "orvo-diag: %s\n%s", error.what(), orvo::diag::kDiagUsage);
    return 2;
  }
  if (options.command == DiagCommand::Help) {
    std::fputs(orvo::diag::kDiagUsage, stdout);
    return 0;
  }
  try {
    return Run(options);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "orvo-diag: %s\n", error.what());
    return 1;
  }
}
