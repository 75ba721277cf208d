#pragma once
// What the fuzz targets make of their input bytes.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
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

// The file of this run that each input is written to, for readers that take a file; removed
// when the run ends.
class CInputFile {
 public:
  CInputFile(std::string_view name, std::string_view extension)
      : path(std::filesystem::temp_directory_path() /
             ("orvo-" + std::string(name) + "-fuzz-" + std::to_string(::getpid()) + std::string(extension))) {}
  ~CInputFile() {
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
  }
  CInputFile(const CInputFile&) = delete;
  CInputFile& operator=(const CInputFile&) = delete;

  const std::filesystem::path& Path() const { return path; }

  void Write(std::string_view bytes) const {
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }

 private:
  std::filesystem::path path;
};

}  // namespace orvo::fuzz
