#pragma once
// What the fuzz targets make of their input bytes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orvo::fuzz {

inline std::string_view Bytes(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// Every two bytes one UTF-16 code unit, least significant first (an odd last byte is dropped), so
// that lone surrogates, zeros and every unit a host or a file could hand over are reached.
inline std::u16string CodeUnits(std::string_view bytes) {
  std::u16string text(bytes.size() / 2, u'\0');
  for (std::size_t i = 0; i < text.size(); ++i)
    text[i] = static_cast<char16_t>(static_cast<std::uint8_t>(bytes[2 * i]) |
                                    (static_cast<std::uint8_t>(bytes[2 * i + 1]) << 8));
  return text;
}

// The pieces between the separators; a trailing separator ends the last piece, so "" gives none.
inline std::vector<std::string_view> Split(std::string_view bytes, char separator) {
  std::vector<std::string_view> pieces;
  while (!bytes.empty()) {
    const std::size_t end = bytes.find(separator);
    pieces.push_back(bytes.substr(0, end));
    if (end == std::string_view::npos) break;
    bytes.remove_prefix(end + 1);
  }
  return pieces;
}

}  // namespace orvo::fuzz
