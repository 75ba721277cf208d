#pragma once
#include "platform/ui/messages.h"

namespace orvo::panel {

// The children of the control's dialog that the panel reads, by their control IDs: what a
// container knows of the surface of the control it embeds.
inline constexpr platform::ui::ControlId kEventListId = 201;
inline constexpr platform::ui::ControlId kEventIdBoxId = 205;
inline constexpr platform::ui::ControlId kDetailBoxId = 206;

}  // namespace orvo::panel
