#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/resources/bitmap.h"
#include "platform/text/expected.h"

namespace platform::resources {

// A resource named the way registrations name one: "full path of the module, id".
struct ResourceLocation {
  std::u16string module;
  std::uint32_t id = 0;
};

// Splits "path, id" at its last comma; blanks around the id are ignored. Text without a comma or
// without a whole decimal id after it gives nothing.
std::optional<ResourceLocation> ParseResourceLocation(std::u16string_view text);

// The bitmap `id` that the module file at `modulePath` carries in its resource section, read
// without loading the module (as ReadModuleFile reads it: a regular file at a full path, of at
// most kMaxModuleFileSize bytes). When there is none, or the file or the entry is damaged, the
// failure says why.
CExpected<Bitmap> LoadModuleBitmap(const std::u16string& modulePath, std::uint32_t id);

}  // namespace platform::resources
