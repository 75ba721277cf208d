#include "platform/resources/module_section.h"

#include <elf.h>

#include <cerrno>
#include <cstring>
#include <fstream>

#include "platform/text/utf.h"

namespace platform::resources {
namespace {

// No section of a module the platform reads is larger than this.
constexpr std::uint64_t kMaxSectionSize = 64u << 20;

bool ReadAt(std::ifstream& file, std::uint64_t offset, void* into, std::size_t size) {
  file.seekg(static_cast<std::streamoff>(offset));
  file.read(static_cast<char*>(into), static_cast<std::streamsize>(size));
  return file.good();
}

// Whether [offset, offset + size) lies within a file of `fileSize` bytes.
bool Within(std::uint64_t offset, std::uint64_t size, std::uint64_t fileSize) {
  return offset <= fileSize && size <= fileSize - offset;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> ReadModuleSection(const std::u16string& modulePath,
                                                           std::string_view sectionName, std::string& error) {
  const std::string path = ToUtf8(modulePath);
  if (path.find('\0') != std::string::npos || path.empty() || path.front() != '/') {
    error = "not a full path: " + path;
    return std::nullopt;
  }
  std::ifstream file(path, std::ios::binary | std::ios::ate);
  if (!file) {
    error = "cannot open " + path + ": " + std::strerror(errno);
    return std::nullopt;
  }
  const std::streamoff end = file.tellg();
  if (end < 0) {
    error = "cannot read " + path;
    return std::nullopt;
  }
  const auto fileSize = static_cast<std::uint64_t>(end);
  const std::string notAModule = path + " is not a 64-bit little-endian module";

  Elf64_Ehdr header{};
  if (!ReadAt(file, 0, &header, sizeof header) || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 ||
      header.e_ident[EI_CLASS] != ELFCLASS64 || header.e_ident[EI_DATA] != ELFDATA2LSB) {
    error = notAModule;
    return std::nullopt;
  }
  if (header.e_shoff == 0 || header.e_shentsize != sizeof(Elf64_Shdr)) {
    error = path + " has no section table";
    return std::nullopt;
  }

  // A count or a name-table index too large for the header is kept in the first section entry.
  Elf64_Shdr first{};
  if (!Within(header.e_shoff, sizeof first, fileSize) || !ReadAt(file, header.e_shoff, &first, sizeof first)) {
    error = path + " is cut short in its section table";
    return std::nullopt;
  }
  const std::uint64_t count = header.e_shnum != 0 ? header.e_shnum : first.sh_size;
  const std::uint64_t namesIndex = header.e_shstrndx != SHN_XINDEX ? header.e_shstrndx : first.sh_link;
  if (count > fileSize / sizeof(Elf64_Shdr) || !Within(header.e_shoff, count * sizeof(Elf64_Shdr), fileSize) ||
      namesIndex >= count) {
    error = path + " is cut short in its section table";
    return std::nullopt;
  }
  std::vector<Elf64_Shdr> sections(count);
  if (!ReadAt(file, header.e_shoff, sections.data(), sections.size() * sizeof(Elf64_Shdr))) {
    error = path + " is cut short in its section table";
    return std::nullopt;
  }

  const Elf64_Shdr& names = sections[namesIndex];
  if (names.sh_type == SHT_NOBITS || names.sh_size > kMaxSectionSize ||
      !Within(names.sh_offset, names.sh_size, fileSize)) {
    error = path + " has a damaged table of section names";
    return std::nullopt;
  }
  std::string nameTable(names.sh_size, '\0');
  if (!ReadAt(file, names.sh_offset, nameTable.data(), nameTable.size())) {
    error = path + " has a damaged table of section names";
    return std::nullopt;
  }

  for (const Elf64_Shdr& section : sections) {
    if (section.sh_name >= nameTable.size()) continue;
    const std::size_t nameEnd = nameTable.find('\0', section.sh_name);
    if (nameEnd == std::string::npos) continue;
    if (std::string_view(nameTable).substr(section.sh_name, nameEnd - section.sh_name) != sectionName) continue;
    if (section.sh_type == SHT_NOBITS) return std::vector<std::uint8_t>();
    if (section.sh_size > kMaxSectionSize || !Within(section.sh_offset, section.sh_size, fileSize)) {
      error = path + " is cut short in its section " + std::string(sectionName);
      return std::nullopt;
    }
    std::vector<std::uint8_t> bytes(section.sh_size);
    if (!ReadAt(file, section.sh_offset, bytes.data(), bytes.size())) {
      error = path + " is cut short in its section " + std::string(sectionName);
      return std::nullopt;
    }
    error.clear();
    return bytes;
  }
  error = path + " has no section " + std::string(sectionName);
  return std::nullopt;
}

}  // namespace platform::resources
