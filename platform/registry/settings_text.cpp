/*
 * Converts a settings tree to line-based text and back. AppendKey writes the tree depth first, a
 * [path] line followed by that key's values; ParseSettingsText goes through the lines with
 * ParseLine, which remembers the latest key line and adds the values after it to that key in the
 * tree builder. AppendQuoted and TakeQuoted mirror each other, so an escape written by one must be
 * understood by the other, or saved files can no longer be read.
 */
#include "platform/registry/settings_text.h"

#include <cstdint>

#include "platform/registry/settings_tree_builder.h"
#include "platform/text/utf.h"

namespace platform::registry {
namespace {

constexpr std::string_view kValueType = "=sz:";

bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// Starts with the highest digit: 0x1F with two digits is shifted by 4 for the 1, then by 0 for the
// F. Bits above the requested digits are dropped.
void AppendHex(std::string& out, unsigned value, int digits) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4) out += kDigits[(value >> shift) & 0xF];
}

void AppendQuoted(std::string& out, std::u16string_view text) {
  out += '"';
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    // Line breaks have to be escaped because the reader splits the text at line feeds before it
    // looks at quotes. The `continue` statements go on with the next character, past the code
    // below the switch.
    switch (c) {
      case u'\\': out += "\\\\"; continue;
      case u'"': out += "\\\""; continue;
      case u'\t': out += "\\t"; continue;
      case u'\n': out += "\\n"; continue;
      case u'\r': out += "\\r"; continue;
      default: break;
    }
    if (c < 0x20 || c == 0x7F) {
      out += "\\x";
      AppendHex(out, c, 2);
    } else if (IsHighSurrogate(c) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
      // Both halves are converted together, since they form one character: D83D DE00 becomes the
      // four bytes F0 9F 98 80.
      out += ToUtf8(text.substr(i, 2));
      ++i;
    } else if (IsHighSurrogate(c) || IsLowSurrogate(c)) {
      out += "\\u";
      AppendHex(out, c, 4);
    } else {
      out += ToUtf8(text.substr(i, 1));
    }
  }
  out += '"';
}

void AppendKey(std::string& out, const SettingsKey& key, const std::string& path, bool isRoot) {
  // The root has no name, so its line is a bare [], needed just when it has values, which the
  // reader refuses before a first key line. Any other key gets its line even when empty, or it
  // would be lost on saving.
  if (!isRoot || !key.values.empty()) {
    out += '[';
    out += path;
    out += "]\n";
  }
  // Values come before sub-keys because the reader gives a value to the latest key line; after a
  // sub-key's line they would land in the sub-key.
  for (const auto& value : key.values) {
    if (value.name.empty()) {
      out += '@';
    } else {
      AppendQuoted(out, value.name);
    }
    out += kValueType;
    AppendQuoted(out, value.data);
    out += '\n';
  }
  for (const auto& subKey : key.subKeys) {
    const std::string name = ToUtf8(subKey.name);
    // A key directly under the root starts the path without a backslash, giving A and then A\B; a
    // leading backslash would read back as an empty name.
    AppendKey(out, subKey, isRoot ? name : path + '\\' + name, false);
  }
}

// UTF-8 that does not survive a round trip was not UTF-8 to begin with.
std::optional<std::u16string> StrictFromUtf8(std::string_view text) {
  std::u16string result = FromUtf8(text);
  if (ToUtf8(result) != text) return std::nullopt;
  return result;
}

// The length is left to the caller, which passes two or four digits. For 1F the value goes from 1
// to 16 + 15 = 31.
std::optional<unsigned> ParseHex(std::string_view digits) {
  unsigned value = 0;
  for (const char c : digits) {
    value <<= 4;
    if (c >= '0' && c <= '9') {
      value |= static_cast<unsigned>(c - '0');
    } else if (c >= 'A' && c <= 'F') {
      value |= static_cast<unsigned>(c - 'A' + 10);
    } else if (c >= 'a' && c <= 'f') {
      value |= static_cast<unsigned>(c - 'a' + 10);
    } else {
      return std::nullopt;
    }
  }
  return value;
}

// Reads a quoted text at the start of `line` and removes it from `line`.
CExpected<std::u16string> TakeQuoted(std::string_view& line) {
  if (line.empty() || line.front() != '"') return Failure{"a quoted text expected"};
  std::u16string result;
  // Plain bytes are collected as a run and converted together at the next backslash or quote,
  // because a character may take several bytes. Those two are ASCII and do not occur inside a
  // longer UTF-8 sequence, so a run is not cut in mid-character.
  std::size_t runStart = 1;
  auto flushRun = [&](std::size_t end) {
    auto run = StrictFromUtf8(line.substr(runStart, end - runStart));
    if (!run) return false;
    result += *run;
    return true;
  };
  for (std::size_t i = 1; i < line.size(); ++i) {
    const char c = line[i];
    if (c == '"') {
      if (!flushRun(i)) return Failure{"a quoted text that is not valid UTF-8"};
      line.remove_prefix(i + 1);
      return result;
    }
    if (c != '\\') continue;
    if (!flushRun(i)) return Failure{"a quoted text that is not valid UTF-8"};
    // A backslash at the very end has nothing to escape; leaving the loop reports the missing
    // closing quote.
    if (i + 1 == line.size()) break;
    const char escape = line[++i];
    std::size_t hexDigits = 0;
    switch (escape) {
      case '\\': result += u'\\'; break;
      case '"': result += u'"'; break;
      case 't': result += u'\t'; break;
      case 'n': result += u'\n'; break;
      case 'r': result += u'\r'; break;
      case 'x': hexDigits = 2; break;
      case 'u': hexDigits = 4; break;
      default: return Failure{std::string("an unknown escape \\") + escape};
    }
    if (hexDigits > 0) {
      // `i` is at the x or u, and the last digit is at i + hexDigits. In "\x41" with its quotes, 6
      // bytes long, the x is at 2 and the digits at 3 and 4; `i` moves on to 4, and the next run
      // starts at 5, the closing quote.
      const auto code = i + hexDigits < line.size() ? ParseHex(line.substr(i + 1, hexDigits)) : std::nullopt;
      if (!code) return Failure{std::string("\\") + escape + " without its " + std::to_string(hexDigits) + " hex digits"};
      result += static_cast<char16_t>(*code);
      i += hexDigits;
    }
    runStart = i + 1;
  }
  return Failure{"a quoted text without its closing quote"};
}

CExpected<CSettingsTreeBuilder::KeyIndex> ParseKeyLine(CSettingsTreeBuilder& tree, std::string_view line) {
  if (line.size() < 2 || line.back() != ']') return Failure{"a key line that does not end in ]"};
  // The path is what lies between the first [ and the last ], so a name may itself contain ]:
  // [a]b] names the key a]b.
  const auto path = StrictFromUtf8(line.substr(1, line.size() - 2));
  if (!path) return Failure{"a key path that is not valid UTF-8"};
  const auto names = SplitKeyPath(*path);
  if (!names) return Failure{"a key path with an empty name"};
  if (names->size() > kMaxKeyDepth)
    return Failure{"a key path deeper than " + std::to_string(kMaxKeyDepth) + " keys"};
  for (const auto name : *names) {
    if (!IsStorableKeyName(name)) return Failure{"a key name with a control character or a lone surrogate"};
  }
  return tree.KeyAt(*names);
}

std::optional<std::string> ParseValueLine(CSettingsTreeBuilder& tree, CSettingsTreeBuilder::KeyIndex key,
                                          std::string_view line) {
  std::u16string name;
  // ParseLine passes a line that starts with @ or a quote, so it is not empty here. With @ the
  // name stays empty, which is the default value's name.
  if (line.front() == '@') {
    line.remove_prefix(1);
  } else {
    auto quoted = TakeQuoted(line);
    if (!quoted) return "the value name: " + quoted.Error();
    name = std::move(*quoted);
  }
  if (!line.starts_with(kValueType)) return std::string("=sz: expected after the value name");
  line.remove_prefix(kValueType.size());
  auto data = TakeQuoted(line);
  if (!data) return "the value data: " + data.Error();
  // TakeQuoted has cut off what it read, so anything left is an error, even a comment.
  if (!line.empty()) return std::string("text after the value data");
  tree.SetValue(key, std::move(name), std::move(*data));
  return std::nullopt;
}

bool IsBlank(std::string_view line) { return line.find_first_not_of(" \t\r") == std::string_view::npos; }

// Why one line cannot be read, or nothing when it was read into the tree.
std::optional<std::string> ParseLine(CSettingsTreeBuilder& tree, std::optional<CSettingsTreeBuilder::KeyIndex>& current,
                                     std::string_view line) {
  // Has to come first: on a blank line find_first_not_of gives npos, and substr would throw.
  if (IsBlank(line)) return std::nullopt;
  // People editing the file may indent or leave blanks at a line's end; neither carries meaning.
  line = line.substr(line.find_first_not_of(" \t"));
  // Dropping the carriage return lets files with CR LF line ends be read.
  line = line.substr(0, line.find_last_not_of(" \t\r") + 1);
  // Comments do not enter the tree, so they are gone once the file is saved again.
  if (line.front() == ';' || line.front() == '#') return std::nullopt;
  if (line.front() == '[') {
    const auto key = ParseKeyLine(tree, line);
    if (!key) return key.Error();
    current = *key;
    return std::nullopt;
  }
  if (line.front() == '@' || line.front() == '"') {
    if (!current) return std::string("a value before the first [key] line");
    return ParseValueLine(tree, *current, line);
  }
  return std::string("neither a [key], a value nor a comment");
}

}  // namespace

// `headerComment` must be a single line, because just its first line gets the semicolon that marks
// a comment.
std::string FormatSettingsText(const SettingsKey& root, std::string_view headerComment) {
  std::string out;
  out += "; ";
  out += headerComment;
  out += '\n';
  AppendKey(out, root, std::string(), true);
  return out;
}

CExpected<SettingsKey> ParseSettingsText(std::string_view text) {
  // A UTF-8 byte order mark would otherwise be taken as the start of the first line and make it
  // unreadable.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  CSettingsTreeBuilder tree;
  std::optional<CSettingsTreeBuilder::KeyIndex> current;
  for (std::size_t lineNumber = 1; !text.empty(); ++lineNumber) {
    const auto lineEnd = text.find('\n');
    const std::string_view line = text.substr(0, lineEnd);
    // The last line may lack a line feed; `lineEnd` is then npos, `line` is all that is left, and
    // emptying `text` ends the loop.
    text.remove_prefix(lineEnd == std::string_view::npos ? text.size() : lineEnd + 1);
    if (const auto problem = ParseLine(tree, current, line))
      return Failure{"line " + std::to_string(lineNumber) + ": " + *problem};
  }
  return tree.Build();
}

}  // namespace platform::registry
