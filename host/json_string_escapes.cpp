#include "host/json_string_escapes.h"

#include <cstdint>
#include <optional>

#include "platform/text/utf.h"

namespace orvo::host {
namespace {

// Takes digits of either case: "00e9" gives 0xE9. Gives nothing when fewer than four characters
// remain.
std::optional<char32_t> HexQuad(std::string_view text, std::size_t at) {
  if (at + 4 > text.size()) return std::nullopt;
  char32_t value = 0;
  for (std::size_t i = at; i < at + 4; ++i) {
    const char c = text[i];
    const int digit = c >= '0' && c <= '9'   ? c - '0'
                      : c >= 'a' && c <= 'f' ? c - 'a' + 10
                      : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                             : -1;
    if (digit < 0) return std::nullopt;
    value = value * 16 + static_cast<char32_t>(digit);
  }
  return value;
}

// The character a one-letter escape stands for, or 0 for a letter that is none.
char Escaped(char letter) {
  switch (letter) {
    case '"':
      return '"';
    case '\\':
      return '\\';
    case '/':
      return '/';
    case 'b':
      return '\b';
    case 'f':
      return '\f';
    case 'n':
      return '\n';
    case 'r':
      return '\r';
    case 't':
      return '\t';
    default:
      return 0;
  }
}

}  // namespace

bool AppendUnescapedJson(std::string_view escaped, std::string& out) {
  std::size_t i = 0;
  while (i < escaped.size()) {
    const std::size_t slash = escaped.find('\\', i);
    out.append(escaped.substr(i, slash == std::string_view::npos ? std::string_view::npos : slash - i));
    if (slash == std::string_view::npos) return true;
    // A trailing backslash starts no escape, and reading its letter would run past the end.
    if (slash + 1 == escaped.size()) return false;
    const char letter = escaped[slash + 1];
    if (letter != 'u') {
      const char c = Escaped(letter);
      if (c == 0) return false;
      out += c;
      i = slash + 2;
      continue;
    }
    const std::optional<char32_t> unit = HexQuad(escaped, slash + 2);
    if (!unit || (*unit >= 0xDC00 && *unit <= 0xDFFF)) return false;
    // HexQuad found four digits, so i is at most the size and the substr calls cannot throw.
    i = slash + 6;
    if (*unit < 0xD800 || *unit > 0xDBFF) {
      platform::AppendUtf8(out, *unit);
      continue;
    }
    // A high surrogate counts only with the low one after it.
    if (escaped.substr(i, 2) != "\\u") return false;
    const std::optional<char32_t> low = HexQuad(escaped, i + 2);
    if (!low || *low < 0xDC00 || *low > 0xDFFF) return false;
    // Each surrogate carries ten bits: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
    platform::AppendUtf8(out, 0x10000 + ((*unit - 0xD800) << 10) + (*low - 0xDC00));
    i += 6;
  }
  return true;
}

}  // namespace orvo::host
