#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "host/module_data.h"
#include "host/module_data_error.h"

namespace orvo::host {

// The largest module-data file that is read. A buffer of 99,999 entries in seven languages is
// some 175 MB; a file beyond this is not module data and is refused before it is read.
inline constexpr std::uint64_t kModuleDataFileLimit = std::uint64_t{1} << 30;

// The bytes of a module-data file as the reader takes them: with the padding it needs after them.
class CModuleDataText {
 public:
  explicit CModuleDataText(std::size_t size);

  std::string_view View() const { return {bytes.get(), size}; }
  char* Data() { return bytes.get(); }
  // The bytes, to be held by what keeps texts in them.
  std::shared_ptr<const char[]> Shared() const { return bytes; }
  // Keeps the first `read` bytes, padded anew.
  void Truncate(std::size_t read);

 private:
  std::shared_ptr<char[]> bytes;
  std::size_t size = 0;
};

// The bytes of a file that is to be read as module data: a regular file of at most
// kModuleDataFileLimit bytes, opened without waiting. A failure names the file and why it cannot
// be read.
ModuleDataResult<CModuleDataText> ReadModuleDataText(const std::filesystem::path& file);

// The module data of bytes read by ReadModuleDataText; `source` names them in error messages.
ModuleDataResult<ModuleData> ParseModuleDataText(const CModuleDataText& text, const std::string& source);

// Reads a module-data file (JSON, UTF-8) and checks every field. Only a regular file of at most
// kModuleDataFileLimit bytes is read. The failure is a one-line message when the file cannot be
// read, is not JSON, or has a field of the wrong kind; nothing is thrown.
ModuleDataResult<ModuleData> LoadModuleDataFile(const std::filesystem::path& file);

// The same for a text already in memory; `source` names it in error messages.
ModuleDataResult<ModuleData> ParseModuleData(std::string_view json, const std::string& source);

}  // namespace orvo::host
