/*
 * Finds one named section in the bytes of a 64-bit little-endian ELF file without loading it.
 * FindModuleSection goes from the file header to the section table, from there to the table of
 * names, and then compares the entries in turn. Each step checks its range with Within before
 * anything is read there, because ReadAt checks nothing itself. ReadModuleSection supplies the
 * file's bytes and copies the section out of them.
 */
#include "platform/resources/module_section.h"

#include <elf.h>

#include <cstring>

#include "platform/resources/module_file.h"
#include "platform/text/utf.h"

namespace platform::resources {
namespace {

// Whether [offset, offset + size) lies within `bytes`.
bool Within(std::span<const std::uint8_t> bytes, std::uint64_t offset, std::uint64_t size) {
  // Subtracting after the first test avoids the sum offset + size, which could wrap. With 100
  // bytes, offset 90 and size 2^64 - 80, the sum would be 10 and seem to fit; here the size is
  // compared with 10 and refused.
  return offset <= bytes.size() && size <= bytes.size() - offset;
}

template <typename T>
T ReadAt(std::span<const std::uint8_t> bytes, std::uint64_t offset) {
  T value{};
  // Copied rather than read through a cast pointer, as an offset taken from the file need not be
  // aligned for T.
  std::memcpy(&value, bytes.data() + offset, sizeof value);
  return value;
}

}  // namespace

CExpected<std::span<const std::uint8_t>> FindModuleSection(std::span<const std::uint8_t> file,
                                                           std::string_view sectionName) {
  if (!Within(file, 0, sizeof(Elf64_Ehdr))) return Failure{"is not a 64-bit little-endian module"};
  const auto header = ReadAt<Elf64_Ehdr>(file, 0);
  if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != ELFCLASS64 ||
      header.e_ident[EI_DATA] != ELFDATA2LSB)
    return Failure{"is not a 64-bit little-endian module"};
  if (header.e_shoff == 0 || header.e_shentsize != sizeof(Elf64_Shdr)) return Failure{"has no section table"};

  // A count or a name-table index too large for the header is kept in the first section entry.
  if (!Within(file, header.e_shoff, sizeof(Elf64_Shdr))) return Failure{"is cut short in its section table"};
  const auto first = ReadAt<Elf64_Shdr>(file, header.e_shoff);
  const std::uint64_t count = header.e_shnum != 0 ? header.e_shnum : first.sh_size;
  const std::uint64_t namesIndex = header.e_shstrndx != SHN_XINDEX ? header.e_shstrndx : first.sh_link;
  // The division comes first so that count * sizeof(Elf64_Shdr) cannot overflow: with entries of
  // 64 bytes, a file of 6400 bytes allows a count of at most 100. A count of 0 also fails here, as
  // no names index is below it.
  if (count > file.size() / sizeof(Elf64_Shdr) || !Within(file, header.e_shoff, count * sizeof(Elf64_Shdr)) ||
      namesIndex >= count)
    return Failure{"is cut short in its section table"};
  const auto sectionAt = [&](std::uint64_t index) {
    return ReadAt<Elf64_Shdr>(file, header.e_shoff + index * sizeof(Elf64_Shdr));
  };

  const Elf64_Shdr names = sectionAt(namesIndex);
  if (names.sh_type == SHT_NOBITS || !Within(file, names.sh_offset, names.sh_size))
    return Failure{"has a damaged table of section names"};
  const std::string_view nameTable(reinterpret_cast<const char*>(file.data() + names.sh_offset), names.sh_size);

  for (std::uint64_t index = 0; index < count; ++index) {
    const Elf64_Shdr section = sectionAt(index);
    if (section.sh_name >= nameTable.size()) continue;
    // Compared only as far as the wanted name reaches, so a table of names without an end
    // costs no more than the names asked for.
    const std::string_view name = nameTable.substr(section.sh_name);
    // An equal size means the table ends without the terminating zero, and a byte other than zero
    // means a longer name, as when "data" is sought and "data2" stands there.
    if (!name.starts_with(sectionName) || name.size() == sectionName.size() || name[sectionName.size()] != '\0')
      continue;
    // Such a section takes no space in the file, so its offset and size are not held against the
    // file's bytes.
    if (section.sh_type == SHT_NOBITS) return std::span<const std::uint8_t>();
    if (!Within(file, section.sh_offset, section.sh_size))
      return Failure{"is cut short in its section " + std::string(sectionName)};
    return file.subspan(section.sh_offset, section.sh_size);
  }
  return Failure{"has no section " + std::string(sectionName)};
}

CExpected<std::vector<std::uint8_t>> ReadModuleSection(const std::u16string& modulePath, std::string_view sectionName) {
  const std::vector<std::uint8_t> file = ORVO_TRY(ReadModuleFile(modulePath));
  const auto section = FindModuleSection(file, sectionName);
  if (!section) return Failure{ToUtf8(modulePath) + " " + section.Error()};
  // The found span points into `file`, which ends with this function, so the bytes are copied out.
  return std::vector<std::uint8_t>(section->begin(), section->end());
}

}  // namespace platform::resources
