/*
 * Prepares file text for error messages and turns byte offsets into positions. Shortening and
 * escaping work on UTF-16, where a surrogate pair counts as one character, and the result goes
 * back to UTF-8. Positions are counted on the raw UTF-8 bytes instead.
 */
#include "host/module_data_message.h"

#include <algorithm>

#include "platform/text/utf.h"

namespace orvo::host {
namespace {

bool IsControlOrLineBreak(char16_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029; }

bool IsSecondOfPair(std::u16string_view text, std::size_t i) {
  return i > 0 && (text[i] & 0xFC00) == 0xDC00 && (text[i - 1] & 0xFC00) == 0xD800;
}

}  // namespace

std::string OneLine(std::string_view text, std::size_t limit) {
  // Bytes from 0x80 up fail this test whether char is signed or not, so in plain text bytes and
  // characters are the same count.
  const bool plain = std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c < 0x7F; });
  if (plain && text.size() <= limit) return std::string(text);
  const std::u16string wide = platform::FromUtf8(text);
  std::size_t characters = 0;
  for (std::size_t i = 0; i < wide.size(); ++i) characters += IsSecondOfPair(wide, i) ? 0 : 1;
  const bool cut = characters > limit;
  std::size_t headEnd = wide.size(), tailStart = wide.size();
  if (cut) {
    // With limit 80 and 100 characters, tail is 26 and head 54: characters 0 to 53 and 74 to 99
    // stay.
    const std::size_t tail = limit / 3, head = limit - tail;
    for (std::size_t i = 0, character = 0; i < wide.size(); ++i) {
      // Cuts fall only on a character's first unit, so no pair is split.
      if (IsSecondOfPair(wide, i)) continue;
      if (character == head) headEnd = i;
      if (character == characters - tail) tailStart = i;
      ++character;
    }
  }
  std::u16string shown;
  // Escapes are written after the cut, so the result can exceed the limit.
  auto append = [&](std::size_t from, std::size_t to) {
    constexpr char16_t kDigits[] = u"0123456789ABCDEF";
    for (std::size_t i = from; i < to; ++i) {
      const char16_t c = wide[i];
      if (!IsControlOrLineBreak(c)) {
        shown += c;
        continue;
      }
      shown += u"<U+";
      for (int shift = 12; shift >= 0; shift -= 4) shown += kDigits[(c >> shift) & 0xF];
      shown += u'>';
    }
  };
  append(0, headEnd);
  if (cut) {
    shown += u"...";
    append(tailStart, wide.size());
  }
  return platform::ToUtf8(shown);
}

std::string Quoted(std::string_view text) {
  // Appended in place: the string built by prepending the quote to a temporary is one that
  // GCC 12's overlap check mistakes for a copy onto itself.
  std::string quoted(1, '"');
  quoted += OneLine(text, kShownFileText);
  quoted += '"';
  return quoted;
}

std::string PositionIn(std::string_view text, std::size_t offset) {
  // An offset past the end gives the end's position.
  offset = std::min(offset, text.size());
  std::size_t line = 1, column = 1;
  for (std::size_t i = 0; i < offset; ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
      ++column;
    }
  }
  return std::to_string(line) + ":" + std::to_string(column);
}

}  // namespace orvo::host
