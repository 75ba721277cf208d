// Any text as a translators' table file: the reader yields texts or problems, each with a line
// the file has, never a crash or a hang.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "fuzz/fuzz_input.h"
#include "localization/string_table_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = orvo::fuzz::Bytes(data, size);
  const orvo::StringTableFile table = orvo::ParseStringTableFile(text);
  const auto lines = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
  for (const orvo::StringTableProblem& problem : table.problems) {
    if (problem.line < 1 || problem.line > lines || problem.message.empty()) std::abort();
  }
  return 0;
}
