#include "platform/registry/settings_text.h"

#include <cstdint>

#include "platform/text/utf.h"

namespace platform::registry {
namespace {

constexpr std::string_view kValueType = "=sz:";

bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

void AppendHex(std::string& out, unsigned value, int digits) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4) out += kDigits[(value >> shift) & 0xF];
}

void AppendQuoted(std::string& out, std::u16string_view text) {
  out += '"';
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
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
  if (!isRoot || !key.values.empty()) {
    out += '[';
    out += path;
    out += "]\n";
  }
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
    AppendKey(out, subKey, isRoot ? name : path + '\\' + name, false);
  }
}

// UTF-8 that does not survive a round trip was not UTF-8 to begin with.
std::optional<std::u16string> StrictFromUtf8(std::string_view text) {
  std::u16string result = FromUtf8(text);
  if (ToUtf8(result) != text) return std::nullopt;
  return result;
}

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
std::optional<std::u16string> TakeQuoted(std::string_view& line) {
  if (line.empty() || line.front() != '"') return std::nullopt;
  std::u16string result;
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
      if (!flushRun(i)) return std::nullopt;
      line.remove_prefix(i + 1);
      return result;
    }
    if (c != '\\') continue;
    if (!flushRun(i) || i + 1 == line.size()) return std::nullopt;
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
      default: return std::nullopt;
    }
    if (hexDigits > 0) {
      if (i + hexDigits >= line.size()) return std::nullopt;
      const auto code = ParseHex(line.substr(i + 1, hexDigits));
      if (!code) return std::nullopt;
      result += static_cast<char16_t>(*code);
      i += hexDigits;
    }
    runStart = i + 1;
  }
  return std::nullopt;
}

SettingsKey* ParseKeyLine(SettingsKey& root, std::string_view line) {
  if (line.size() < 2 || line.back() != ']') return nullptr;
  const auto path = StrictFromUtf8(line.substr(1, line.size() - 2));
  if (!path) return nullptr;
  const auto names = SplitKeyPath(*path);
  if (!names) return nullptr;
  SettingsKey* key = &root;
  for (const auto name : *names) {
    if (!IsStorableKeyName(name)) return nullptr;
    key = &key->FindOrAddSubKey(name);
  }
  return key;
}

bool ParseValueLine(SettingsKey& key, std::string_view line) {
  std::u16string name;
  if (line.front() == '@') {
    line.remove_prefix(1);
  } else {
    auto quoted = TakeQuoted(line);
    if (!quoted) return false;
    name = std::move(*quoted);
  }
  if (!line.starts_with(kValueType)) return false;
  line.remove_prefix(kValueType.size());
  const auto data = TakeQuoted(line);
  if (!data || !line.empty()) return false;
  key.SetValue(name, *data);
  return true;
}

bool IsBlank(std::string_view line) { return line.find_first_not_of(" \t\r") == std::string_view::npos; }

}  // namespace

std::string FormatSettingsText(const SettingsKey& root, std::string_view headerComment) {
  std::string out;
  out += "; ";
  out += headerComment;
  out += '\n';
  AppendKey(out, root, std::string(), true);
  return out;
}

std::optional<SettingsKey> ParseSettingsText(std::string_view text) {
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  SettingsKey root;
  SettingsKey* current = nullptr;
  while (!text.empty()) {
    const auto lineEnd = text.find('\n');
    std::string_view line = text.substr(0, lineEnd);
    text.remove_prefix(lineEnd == std::string_view::npos ? text.size() : lineEnd + 1);
    if (IsBlank(line)) continue;
    // People editing the file may indent or leave blanks at a line's end; neither carries meaning.
    line = line.substr(line.find_first_not_of(" \t"));
    line = line.substr(0, line.find_last_not_of(" \t\r") + 1);
    if (line.front() == ';' || line.front() == '#') continue;
    if (line.front() == '[') {
      current = ParseKeyLine(root, line);
      if (!current) return std::nullopt;
    } else if (line.front() == '@' || line.front() == '"') {
      if (!current || !ParseValueLine(*current, line)) return std::nullopt;
    } else {
      return std::nullopt;
    }
  }
  return root;
}

}  // namespace platform::registry
