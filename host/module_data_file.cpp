#include "host/module_data_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <new>
#include <optional>
#include <span>
#include <sys/mman.h>
#include <sys/stat.h>
#include <system_error>

#include "host/module_data_reader.h"
#include "platform/file/file_descriptor.h"
#include "platform/file/whole_file.h"

namespace orvo::host {
namespace {

using platform::file::CFileDescriptor;

// What a file that is not a regular one is, for the message that refuses it.
const char* KindOfFile(mode_t mode) {
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISCHR(mode)) return "a character device";
  if (S_ISBLK(mode)) return "a block device";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a regular file";
}

class CModuleDataFile {
 public:
  explicit CModuleDataFile(const std::filesystem::path& file) : name(file.string()) {}

  ModuleDataResult<CModuleDataText> Read() const {
    const platform::CExpected<CFileDescriptor> file = platform::file::OpenForReading(name);
    if (!file) return CannotRead(file.Error());
    struct stat status {};
    if (::fstat(file->Get(), &status) != 0) return CannotRead(std::generic_category().message(errno));
    if (S_ISDIR(status.st_mode)) return CannotRead(std::generic_category().message(EISDIR));
    if (!S_ISREG(status.st_mode)) return CannotRead(std::string("it is ") + KindOfFile(status.st_mode) + ", not a regular file");
    const auto size = static_cast<std::uint64_t>(status.st_size);
    if (size > kModuleDataFileLimit)
      return CannotRead("it has " + std::to_string(size) + " bytes, more than the 1 GiB a module-data file may have");
    // The file is read as it was when it was opened: what is written to it meanwhile is not.
    CModuleDataText text(static_cast<std::size_t>(size));
    const platform::CExpected<std::size_t> read =
        platform::file::ReadFully(file->Get(), std::span(text.Data(), static_cast<std::size_t>(size)));
    if (!read) return CannotRead(read.Error());
    text.Truncate(*read);
    return text;
  }

  ModuleDataFailure CannotRead(const std::string& reason) const { return CannotReadModuleData(name, reason); }

  const std::string name;
};

}  // namespace

namespace {

// A large file is read into memory asked of the system with all its pages at once: read into
// pages the system gives one at a time, at their first touch, it would take a fault, and the
// kernel's work for it, every 4 KiB. Blocks this large the C library maps afresh every time
// anyway; a smaller one may come from memory freed before, whose pages are there already.
constexpr std::size_t kPopulatedBytes = std::size_t{32} << 20;

std::shared_ptr<char[]> FileBytes(std::size_t size) {
  if (size < kPopulatedBytes) return std::shared_ptr<char[]>(new char[size]);
  void* block = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
  if (block == MAP_FAILED) throw std::bad_alloc();
  return std::shared_ptr<char[]>(static_cast<char*>(block), [size](char* bytes) { ::munmap(bytes, size); });
}

}  // namespace

CModuleDataText::CModuleDataText(std::size_t size) : bytes(FileBytes(size + kModuleDataPadding)), size(size) {
  std::memset(bytes.get() + size, 0, kModuleDataPadding);
}

void CModuleDataText::Truncate(std::size_t read) {
  size = std::min(size, read);
  std::memset(bytes.get() + size, 0, kModuleDataPadding);
}

ModuleDataResult<CModuleDataText> ReadModuleDataText(const std::filesystem::path& file) {
  const CModuleDataFile reader(file);
  try {
    return reader.Read();
  } catch (const std::bad_alloc&) {
    return ModuleDataOutOfMemory(reader.name);
  }
}

ModuleDataResult<ModuleData> ParseModuleDataText(const CModuleDataText& text, const std::string& source) {
  return ReadModuleData(text.View(), source, text.Shared());
}

ModuleDataResult<ModuleData> ParseModuleData(std::string_view json, const std::string& source) {
  std::optional<CModuleDataText> text;
  try {
    text.emplace(json.size());
  } catch (const std::bad_alloc&) {
    return ModuleDataOutOfMemory(source);
  }
  std::memcpy(text->Data(), json.data(), json.size());
  return ParseModuleDataText(*text, source);
}

ModuleDataResult<ModuleData> LoadModuleDataFile(const std::filesystem::path& file) {
  const CModuleDataText text = ORVO_TRY(ReadModuleDataText(file));
  return ParseModuleDataText(text, file.string());
}

}  // namespace orvo::host
