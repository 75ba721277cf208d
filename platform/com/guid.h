#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The platform's 128-bit identifier of classes, interfaces and type libraries.
struct GUID {
  std::uint32_t Data1 = 0;
  std::uint16_t Data2 = 0;
  std::uint16_t Data3 = 0;
  std::array<std::uint8_t, 8> Data4{};

  friend constexpr bool operator==(const GUID&, const GUID&) = default;
};
using IID = GUID;
using CLSID = GUID;

namespace platform {

namespace detail {
constexpr int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace detail

// Parses "XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX", with or without braces. Usable at compile time,
// so identifiers are written once, as text, beside what they identify.
template <typename Char>
constexpr std::optional<GUID> ParseGuid(std::basic_string_view<Char> text) {
  if (text.size() == 38) {
    if (text.front() != Char('{') || text.back() != Char('}')) return std::nullopt;
    text = text.substr(1, 36);
  }
  if (text.size() != 36) return std::nullopt;
  std::uint8_t bytes[16]{};
  std::size_t pos = 0;
  for (int b = 0; b < 16; ++b) {
    if (pos == 8 || pos == 13 || pos == 18 || pos == 23) {
      if (text[pos] != Char('-')) return std::nullopt;
      ++pos;
    }
    const auto hi = text[pos], lo = text[pos + 1];
    if (hi > 0x7F || lo > 0x7F) return std::nullopt;
    const int h = detail::HexDigit(static_cast<char>(hi)), l = detail::HexDigit(static_cast<char>(lo));
    if (h < 0 || l < 0) return std::nullopt;
    bytes[b] = static_cast<std::uint8_t>(h * 16 + l);
    pos += 2;
  }
  GUID g;
  g.Data1 = (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) | (std::uint32_t{bytes[2]} << 8) | bytes[3];
  g.Data2 = static_cast<std::uint16_t>((bytes[4] << 8) | bytes[5]);
  g.Data3 = static_cast<std::uint16_t>((bytes[6] << 8) | bytes[7]);
  for (int i = 0; i < 8; ++i) g.Data4[i] = bytes[8 + i];
  return g;
}

// A GUID from its text at compile time; a malformed text does not compile.
consteval GUID MakeGuid(const char* text) {
  std::size_t n = 0;
  while (text[n] != '\0') ++n;
  const auto parsed = ParseGuid(std::string_view(text, n));
  if (!parsed) throw "malformed GUID text";
  return *parsed;
}

// The braced, upper-case text form: {6B29FC40-CA47-1067-B31D-00DD010662DA}.
std::u16string GuidToString(const GUID& guid);
std::optional<GUID> GuidFromString(std::u16string_view text);

}  // namespace platform
