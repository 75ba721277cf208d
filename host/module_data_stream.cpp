#include "host/module_data_stream.h"

#include <cstring>
#include <new>
#include <span>
#include <vector>

#include "platform/file/whole_file.h"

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
      const platform::CExpected<std::size_t> read =
          platform::file::ReadFully(descriptor, std::span(bytes.data() + done, kChunk));
      if (!read) return CannotReadModuleData(source, read.Error());
      bytes.resize(done + *read);
      if (bytes.size() > kModuleDataFileLimit)
        return CannotReadModuleData(source, "it holds more than the 1 GiB a module-data file may have");
      // Less than a chunk: the stream has ended.
      if (*read < kChunk) break;
    }
    CModuleDataText text(bytes.size());
    if (!bytes.empty()) std::memcpy(text.Data(), bytes.data(), bytes.size());
    return text;
  } catch (const std::bad_alloc&) {
    return ModuleDataOutOfMemory(source);
  }
}

}  // namespace orvo::host
