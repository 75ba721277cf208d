#include "host/events/buffer_source.h"

#include "platform/text/utf.h"

namespace orvo::events {

std::string BufferSourceName(const host::ModulePersonality& personality, const std::filesystem::path& file) {
  if (personality.name.empty()) return file.filename().string();
  return platform::ToUtf8(personality.name) + " (rack " + platform::ToUtf8(personality.rack) + ", slot " +
         platform::ToUtf8(personality.slot) + ")";
}

}  // namespace orvo::events
