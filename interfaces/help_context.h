#pragma once
#include <cstdint>

namespace orvo {

// The help context the control hands IHelpHost::ShowHelp for help on the feature as a whole (the
// Help button and F1 outside the list).
inline constexpr std::int32_t kGeneralHelpContext = 131174;

// The help context number of the host's help topic for an event ID. IDs of more than five
// hexadecimal digits name their topic directly by their low 24 bits. The control asks the host's
// help service for this number, and the host's help is numbered by it, so both sides read it here.
inline std::uint32_t EventHelpContext(std::uint32_t eventId) {
  constexpr std::uint32_t kEventTopicBase = 200000;
  if (eventId > 0xFFFFF) return eventId & 0xFFFFFF;
  if (eventId >= 0xF000) return kEventTopicBase + (eventId & 0xFF) * 65536;
  // The whole range of these IDs shares one topic.
  if (eventId >= 0x8001 && eventId <= 0xBFFF) return kEventTopicBase + 0xA000;
  return kEventTopicBase + (eventId & 0xF0FF);
}

}  // namespace orvo
