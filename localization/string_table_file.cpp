/*
 * Turns the content of a string table file into a map from ID to text and a list of problems.
 * CTableReader takes the content line by line; a line that fails is recorded with its number and
 * adds no text, while reading goes on, so one pass can report several bad lines. A reader serves
 * one content only, since Read moves its result out and does not reset the line counter.
 */
#include "localization/string_table_file.h"

#include <charconv>

#include "platform/resources/string_table.h"
#include "platform/text/utf.h"

namespace orvo {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && (IsBlank(text.back()) || text.back() == '\r')) text.remove_suffix(1);
  return text;
}

class CTableReader {
 public:
  StringTableFile Read(std::string_view content) {
    if (content.starts_with("\xEF\xBB\xBF")) content.remove_prefix(3);
    // A final line break does not start another line: "a\n" counts as one line.
    while (!content.empty() || lineNumber == 0) {
      ++lineNumber;
      const auto end = content.find('\n');
      ReadLine(content.substr(0, end));
      content.remove_prefix(end == std::string_view::npos ? content.size() : end + 1);
    }
    return std::move(file);
  }

 private:
  void ReadLine(std::string_view line) {
    const std::string_view whole = line;
    line = Trimmed(line);
    if (line.empty() || line.front() == '#') return;
    // Checked before trimming: a tab typed at the end of a label would otherwise vanish unseen.
    if (whole.find('\t') != std::string_view::npos) return Problem("a tab character: write \\t instead");

    std::uint32_t id = 0;
    const auto [idEnd, error] = std::from_chars(line.data(), line.data() + line.size(), id);
    if (error != std::errc() || idEnd == line.data()) return Problem("a line must start with its string ID");
    if (id == 0 || id > platform::resources::kLargestStringId) return Problem("string ID out of range 1 to 65535");
    line.remove_prefix(static_cast<std::size_t>(idEnd - line.data()));
    line = Trimmed(line);
    if (!line.starts_with('=')) return Problem("\"=\" expected after the string ID");
    // Trimming comes before the escapes are decoded, so a space written as \s survives at either
    // end: "630 = OB:\s" yields "OB: ".
    line = Trimmed(line.substr(1));

    std::string utf8;
    for (std::size_t i = 0; i < line.size(); ++i) {
      if (line[i] != '\\') {
        utf8 += line[i];
        continue;
      }
      if (i + 1 == line.size()) return Problem("a lone backslash at the end: write \\\\ for a backslash");
      switch (line[++i]) {
        case 't': utf8 += '\t'; break;
        case 's': utf8 += ' '; break;
        case 'n': utf8 += '\n'; break;
        case '\\': utf8 += '\\'; break;
        default: return Problem(std::string("unknown escape \\") + line[i]);
      }
    }
    std::u16string text = platform::FromUtf8(utf8);
    // Bytes that do not come back the same after the round trip through UTF-16 show that the input
    // was malformed.
    if (platform::ToUtf8(text) != utf8) return Problem("the text is not valid UTF-8");
    // For a repeated ID, emplace leaves the first text in the map.
    if (!file.texts.emplace(id, std::move(text)).second) return Problem("string ID " + std::to_string(id) + " appears twice");
  }

  void Problem(std::string message) { file.problems.push_back({lineNumber, std::move(message)}); }

  StringTableFile file;
  int lineNumber = 0;
};

}  // namespace

StringTableFile ParseStringTableFile(std::string_view content) { return CTableReader().Read(content); }

}  // namespace orvo
