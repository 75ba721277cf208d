#include "host/module_data_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <new>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

#include "host/module_data_message.h"
#include "host/module_data_reader.h"

namespace orvo::host {
namespace {

class CFileDescriptor {
 public:
  explicit CFileDescriptor(int descriptor) : descriptor(descriptor) {}
  CFileDescriptor(const CFileDescriptor&) = delete;
  CFileDescriptor& operator=(const CFileDescriptor&) = delete;
  ~CFileDescriptor() {
    if (descriptor >= 0) ::close(descriptor);
  }
  int Get() const { return descriptor; }

 private:
  int descriptor;
};

// What a file that is not a regular one is, for the message that refuses it.
const char* KindOfFile(mode_t mode) {
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISCHR(mode)) return "a character device";
  if (S_ISBLK(mode)) return "a block device";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a regular file";
}

// A text with the padding the reader needs after it.
struct PaddedText {
  std::unique_ptr<char[]> bytes;
  std::size_t size = 0;

  static PaddedText Of(std::size_t size) {
    PaddedText text{std::make_unique_for_overwrite<char[]>(size + kModuleDataPadding), size};
    std::memset(text.bytes.get() + size, 0, kModuleDataPadding);
    return text;
  }
  std::string_view View() const { return {bytes.get(), size}; }
};

class CModuleDataFile {
 public:
  explicit CModuleDataFile(const std::filesystem::path& file) : name(file.string()), shown(OneLine(name, kShownWhole)) {}

  PaddedText Read() const {
    // Without O_NONBLOCK, opening a FIFO waits for a writer that may never come.
    const CFileDescriptor file(::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.Get() < 0) throw CannotRead(std::generic_category().message(errno));
    struct stat status {};
    if (::fstat(file.Get(), &status) != 0) throw CannotRead(std::generic_category().message(errno));
    if (S_ISDIR(status.st_mode)) throw CannotRead(std::generic_category().message(EISDIR));
    if (!S_ISREG(status.st_mode)) throw CannotRead(std::string("it is ") + KindOfFile(status.st_mode) + ", not a regular file");
    const auto size = static_cast<std::uint64_t>(status.st_size);
    if (size > kModuleDataFileLimit)
      throw CannotRead("it has " + std::to_string(size) + " bytes, more than the 1 GiB a module-data file may have");
    // The file is read as it was when it was opened: what is written to it meanwhile is not.
    PaddedText text = PaddedText::Of(static_cast<std::size_t>(size));
    std::size_t done = 0;
    while (done < text.size) {
      const ssize_t read = ::read(file.Get(), text.bytes.get() + done, text.size - done);
      if (read < 0 && errno == EINTR) continue;
      if (read < 0) throw CannotRead(std::generic_category().message(errno));
      if (read == 0) break;
      done += static_cast<std::size_t>(read);
    }
    text.size = done;
    std::memset(text.bytes.get() + done, 0, kModuleDataPadding);
    return text;
  }

  CModuleDataError CannotRead(const std::string& reason) const {
    return CModuleDataError(name, shown + ": cannot be read: " + reason);
  }

  const std::string name;

 private:
  const std::string shown;
};

}  // namespace

ModuleData ParseModuleData(std::string_view json, const std::string& source) {
  try {
    PaddedText text = PaddedText::Of(json.size());
    std::memcpy(text.bytes.get(), json.data(), json.size());
    return ReadModuleData(text.View(), source);
  } catch (const std::bad_alloc&) {
    throw CModuleDataError(source, OneLine(source, kShownWhole) + ": cannot be read: " +
                                       std::generic_category().message(ENOMEM));
  }
}

ModuleData LoadModuleDataFile(const std::filesystem::path& file) {
  const CModuleDataFile reader(file);
  try {
    const PaddedText text = reader.Read();
    return ReadModuleData(text.View(), reader.name);
  } catch (const std::bad_alloc&) {
    throw reader.CannotRead(std::generic_category().message(ENOMEM));
  }
}

}  // namespace orvo::host
