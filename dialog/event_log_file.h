#pragma once
#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace orvo {

// The event log file, written so that a failed save loses nothing: the text goes to a new file
// beside the chosen one, and only a complete file takes the chosen name. Until Commit succeeds a
// file that already has that name stays exactly as it was; a file that is not committed is removed.
// Error texts are the system's own reason for the failure.
class CEventLogFile {
 public:
  // Writes bytes to a descriptor the way the system's write does; tests hand in one that fails.
  using WriteFunction = ssize_t (*)(int descriptor, const void* data, std::size_t size);

  explicit CEventLogFile(WriteFunction write = nullptr);
  ~CEventLogFile();
  CEventLogFile(const CEventLogFile&) = delete;
  CEventLogFile& operator=(const CEventLogFile&) = delete;

  // Creates the new file in the folder of the chosen file, which must exist. A chosen path that is
  // a link to a file stands for that file. A file that already has the name lends the new one its
  // permissions; when it has no write permission, or the process may not write it, it is not
  // replaced and Open fails. A file opened before and not committed is abandoned first.
  bool Open(const std::filesystem::path& chosen, std::string& error);
  // Appends the text as UTF-16 little-endian code units, without a byte-order mark. A failed write
  // abandons the file.
  bool Write(std::u16string_view text, std::string& error);
  // Puts the complete file in place under the target's name, replacing a file of that name.
  bool Commit(std::string& error);
  // Removes the file written so far; the target is not touched.
  void Abandon();

 private:
  WriteFunction writeFunction;
  int descriptor = -1;
  std::filesystem::path targetPath;
  std::filesystem::path temporaryPath;
};

}  // namespace orvo
