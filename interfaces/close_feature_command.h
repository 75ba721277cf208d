#pragma once
#include <cstdint>

namespace orvo {

// The command the control's close button posts to the host application's main window, in the low
// word of a WM_COMMAND: the host's cue to end the feature. Both sides of that window say it.
inline constexpr std::uint16_t kCloseFeatureCommand = 32780;

}  // namespace orvo
