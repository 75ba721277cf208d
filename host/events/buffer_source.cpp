/*
 * Builds a display name from the module data, or takes the file's name without its directory when
 * the module has none.
 */
#include "host/events/buffer_source.h"

#include "platform/text/utf.h"

namespace orvo::events {

std::string BufferSourceName(const host::ModulePersonality& personality, const std::filesystem::path& file) {
  if (personality.name.empty()) return file.filename().string();
  std::string place;
  if (!personality.rack.empty()) place = "rack " + platform::ToUtf8(personality.rack);
  // The comma needs a rack before it; a slot alone gives "(slot 2)".
  if (!personality.slot.empty())
    place += (place.empty() ? "" : ", ") + std::string("slot ") + platform::ToUtf8(personality.slot);
  return platform::ToUtf8(personality.name) + (place.empty() ? "" : " (" + place + ")");
}

}  // namespace orvo::events
