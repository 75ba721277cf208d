#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace orvo {

// The translators' form of a string table, one UTF-8 text file per language:
//
//   # comment
//   630 = OB:\t\t\t
//
// Each text is one line: the string ID, "=", and the text. Blanks around "=" and at the end of
// the line are dropped; \s keeps a space at either end. Escapes: \t tab, \s space, \n line
// break, \\ backslash. A tab character itself is refused, so that every tab stays visible.
// Empty lines and lines starting with # are ignored; a byte order mark and CR LF line ends are
// accepted.
struct StringTableProblem {
  int line = 0;
  std::string message;
};

struct StringTableFile {
  std::map<std::uint32_t, std::u16string> texts;
  // Empty when the whole file was read; otherwise the table must not be used.
  std::vector<StringTableProblem> problems;
};

StringTableFile ParseStringTableFile(std::string_view content);

}  // namespace orvo
