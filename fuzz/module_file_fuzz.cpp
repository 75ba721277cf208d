// Any file as a module that a container reads a picture from: the section table is walked, the
// resource section searched and a bitmap decoded. Nothing may crash, hang or read past the file,
// whatever it holds; the same bytes are also searched as a resource section of their own.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>

#include "platform/resources/module_bitmap.h"
#include "platform/resources/resource_entry.h"
#include "platform/text/utf.h"

namespace {

// The file each input is written to, removed when the run ends.
struct CInputFile {
  std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("orvo-module-file-fuzz-" + std::to_string(::getpid()) + ".dll");
  ~CInputFile() {
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const CInputFile input;
  const std::filesystem::path& file = input.path;
  std::ofstream(file, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  std::string error;
  for (const std::uint32_t id : {5u, 102u}) {
    (void)platform::resources::LoadModuleBitmap(platform::FromUtf8(file.string()), id, error);
    const std::span<const std::uint8_t> bytes(data, size);
    if (const auto payload = platform::resources::FindResourceEntry(bytes, platform::resources::kResourceTypeBitmap,
                                                                    id, error))
      (void)platform::resources::DecodeBitmapPayload(*payload, error);
  }
  return 0;
}
