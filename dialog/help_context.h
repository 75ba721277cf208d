#pragma once
#include <cstdint>

namespace orvo {

// The help context number of the host's help topic for an event ID. IDs of more than five
// hexadecimal digits name their topic directly by their low 24 bits.
std::uint32_t EventHelpContext(std::uint32_t eventId);

}  // namespace orvo
