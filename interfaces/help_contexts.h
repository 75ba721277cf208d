#pragma once
#include <cstdint>

namespace orvo {

// The help context the control hands IHelpHost::ShowHelp for help on the feature as a whole (the
// Help button and F1 outside the list). Help on an event has a context of its own, worked out from
// the event ID.
inline constexpr std::int32_t kGeneralHelpContext = 131174;

}  // namespace orvo
