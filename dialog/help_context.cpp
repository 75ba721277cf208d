#include "dialog/help_context.h"

namespace orvo {
namespace {

constexpr std::uint32_t kEventTopicBase = 200000;

}  // namespace

std::uint32_t EventHelpContext(std::uint32_t eventId) {
  if (eventId > 0xFFFFF) return eventId & 0xFFFFFF;
  if (eventId >= 0xF000) return kEventTopicBase + (eventId & 0xFF) * 65536;
  // The whole range of these IDs shares one topic.
  if (eventId >= 0x8001 && eventId <= 0xBFFF) return kEventTopicBase + 0xA000;
  return kEventTopicBase + (eventId & 0xF0FF);
}

}  // namespace orvo
