#pragma once
#include "interfaces/dialog_control_ids.h"
#include "platform/ui/messages.h"

namespace orvo::panel {

// The children of the control's dialog that the panel reads, by their control IDs: what a
// container knows of the surface of the control it embeds.
inline constexpr platform::ui::ControlId kEventListId = control_ids::kEventList;
inline constexpr platform::ui::ControlId kEventIdLabelId = control_ids::kEventIdLabel;
inline constexpr platform::ui::ControlId kEventIdBoxId = control_ids::kEventIdBox;
inline constexpr platform::ui::ControlId kDetailBoxId = control_ids::kDetailBox;

}  // namespace orvo::panel
