#include "host/module_data_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <new>
#include <optional>
#include <span>
#include <sys/mman.h>
#include <system_error>

#include "host/module_data_reader.h"
#include "platform/file/regular_file.h"

namespace orvo::host {
namespace {

using platform::file::FileKind;
using platform::file::RegularFileFailure;

// What a file that is not a regular one is, for the message that refuses it.
std::string KindOfFile(FileKind kind) {
  switch (kind) {
    case FileKind::Folder:
      return std::generic_category().message(EISDIR);
    case FileKind::Fifo:
      return "it is a FIFO, not a regular file";
    case FileKind::CharacterDevice:
      return "it is a character device, not a regular file";
    case FileKind::BlockDevice:
      return "it is a block device, not a regular file";
    case FileKind::Socket:
      return "it is a socket, not a regular file";
    case FileKind::Regular:
    case FileKind::Other:
      break;
  }
  return "it is not a regular file";
}

// Why the file cannot be read, in the words of a module-data file's messages.
std::string WhyUnread(const RegularFileFailure& failure) {
  switch (failure.step) {
    case RegularFileFailure::Step::NotRegular:
      return KindOfFile(failure.kind);
    case RegularFileFailure::Step::TooLarge:
      return "it has " + std::to_string(failure.size) + " bytes, more than the 1 GiB a module-data file may have";
    default:
      return failure.reason;
  }
}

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
  try {
    std::optional<CModuleDataText> text;
    const platform::CExpected<std::size_t, RegularFileFailure> read =
        platform::file::ReadRegularFile(file, kModuleDataFileLimit, [&](std::size_t size) {
          text.emplace(size);
          return std::span(text->Data(), size);
        });
    if (!read) return CannotReadModuleData(file.string(), WhyUnread(read.GetFailure()));
    text->Truncate(*read);
    return std::move(*text);
  } catch (const std::bad_alloc&) {
    return ModuleDataOutOfMemory(file.string());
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
