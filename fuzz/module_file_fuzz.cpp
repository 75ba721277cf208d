// Any file as a module that a container reads a picture from: the section table is walked, the
// resource section searched and a bitmap decoded. Nothing may crash, hang or read past the file,
// whatever it holds; the same bytes are also searched as a resource section of their own.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "fuzz/fuzz_input.h"
#include "platform/resources/module_bitmap.h"
#include "platform/resources/resource_entry.h"
#include "platform/text/utf.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const orvo::fuzz::CInputFile input("module-file", ".dll");
  input.Write(orvo::fuzz::Bytes(data, size));
  const std::filesystem::path& file = input.Path();
  for (const std::uint32_t id : {5u, 102u}) {
    (void)platform::resources::LoadModuleBitmap(platform::FromUtf8(file.string()), id);
    const std::span<const std::uint8_t> bytes(data, size);
    if (const auto payload =
            platform::resources::FindResourceEntry(bytes, platform::resources::kResourceTypeBitmap, id))
      (void)platform::resources::DecodeBitmapPayload(*payload);
  }
  return 0;
}
