#include "host/module_data_stream.h"

#include <cerrno>
#include <cstring>
#include <new>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace orvo::host {
namespace {

constexpr std::size_t kChunk = 1 << 20;

}  // namespace

ModuleDataResult<CModuleDataText> ReadModuleDataStream(int descriptor, const std::string& source) {
  try {
    // A stream tells no size: it is read in chunks, and one byte past the limit refuses it.
    std::vector<char> bytes;
    while (true) {
      const std::size_t done = bytes.size();
      bytes.resize(done + kChunk);
      const ssize_t read = ::read(descriptor, bytes.data() + done, kChunk);
      if (read < 0 && errno == EINTR) {
        bytes.resize(done);
        continue;
      }
      if (read < 0) return CannotReadModuleData(source, std::generic_category().message(errno));
      bytes.resize(done + static_cast<std::size_t>(read));
      if (read == 0) break;
      if (bytes.size() > kModuleDataFileLimit)
        return CannotReadModuleData(source, "it holds more than the 1 GiB a module-data file may have");
    }
    CModuleDataText text(bytes.size());
    if (!bytes.empty()) std::memcpy(text.Data(), bytes.data(), bytes.size());
    return text;
  } catch (const std::bad_alloc&) {
    return ModuleDataOutOfMemory(source);
  }
}

}  // namespace orvo::host
