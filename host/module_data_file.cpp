#include "host/module_data_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <new>
#include <optional>
#include <span>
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

}  // namespace

CModuleDataText::CModuleDataText(std::size_t size)
    : bytes(std::make_unique_for_overwrite<char[]>(size + kModuleDataPadding)), size(size) {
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
  return ReadModuleData(text.View(), source);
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
