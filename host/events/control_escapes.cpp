/*
 * Spells out control characters in two ways: TabSeparatedCell works on UTF-16 and escapes line
 * breaks, tabs and backslashes as well, while TerminalSafeText walks UTF-8 bytes and keeps
 * ordinary line layout.
 */
#include "host/events/control_escapes.h"

#include <cstdio>

#include "platform/text/utf.h"

namespace orvo::events {
namespace {

bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

void AppendHexEscape(std::string& out, char32_t c) {
  char escape[8];
  std::snprintf(escape, sizeof escape, "\\x%02X", static_cast<unsigned>(c));
  out += escape;
}

}  // namespace

std::string TabSeparatedCell(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  std::u16string_view plain;
  auto flush = [&] {
    out += platform::ToUtf8(plain);
    plain = {};
  };
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char16_t c = text[at];
    if (!IsControl(c) && c != u'\\') {
      // The run grows by one code unit and is converted whole in flush, so ToUtf8 sees both halves
      // of a surrogate pair together.
      plain = text.substr(at - plain.size(), plain.size() + 1);
      continue;
    }
    flush();
    // Tested before the lone characters, and the line feed is skipped, so the pair gives one \n.
    if (c == u'\r' && at + 1 < text.size() && text[at + 1] == u'\n') {
      out += "\\n";
      ++at;
    } else if (c == u'\n') {
      out += "\\n";
    } else if (c == u'\r') {
      out += "\\r";
    } else if (c == u'\t') {
      out += "\\t";
    } else if (c == u'\\') {
      out += "\\\\";
    } else {
      AppendHexEscape(out, c);
    }
  }
  flush();
  return out;
}

std::string TerminalSafeText(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t at = 0; at < utf8.size(); ++at) {
    const auto byte = static_cast<unsigned char>(utf8[at]);
    // C1 controls are U+0080 to U+009F, written in UTF-8 as C2 80 to C2 9F.
    if (byte == 0xC2 && at + 1 < utf8.size() && static_cast<unsigned char>(utf8[at + 1]) >= 0x80 &&
        static_cast<unsigned char>(utf8[at + 1]) <= 0x9F) {
      // The second byte equals the code point: C2 85 becomes \x85.
      AppendHexEscape(out, static_cast<unsigned char>(utf8[++at]));
      continue;
    }
    const bool kept = byte == '\n' || byte == '\t' || (byte == '\r' && at + 1 < utf8.size() && utf8[at + 1] == '\n');
    // Bytes from 0x80 up belong to multi-byte characters, so they must not be judged as C1 codes
    // here.
    if (IsControl(byte) && byte < 0x80 && !kept)
      AppendHexEscape(out, byte);
    else
      out += utf8[at];
  }
  return out;
}

}  // namespace orvo::events
