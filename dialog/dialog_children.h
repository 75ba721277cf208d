#pragma once
#include <array>

#include "core/control_object.h"
#include "interfaces/dialog_control_ids.h"

namespace orvo {

struct DialogChild {
  platform::ui::ControlId id;
  platform::ui::CChildWindow* wrapper;
};

// The wrappers of the dialog's fifteen children, in the order they are bound.
inline std::array<DialogChild, 15> DialogChildren(COrvoDiagnosticControl& control) {
  return {{
      {control_ids::kEventList, &control.eventList},
      {control_ids::kPositionBox, &control.positionBox},
      {control_ids::kDetailsLabel, &control.detailsLabel},
      {control_ids::kEventIdLabel, &control.eventIdLabel},
      {control_ids::kEventIdBox, &control.eventIdBox},
      {control_ids::kDetailBox, &control.detailBox},
      {control_ids::kFormatLabel, &control.formatLabel},
      {control_ids::kTextRadio, &control.textRadio},
      {control_ids::kHexRadio, &control.hexRadio},
      {control_ids::kEventHelpButton, &control.eventHelpButton},
      {control_ids::kUpdateButton, &control.updateButton},
      {control_ids::kHelpButton, &control.helpButton},
      {control_ids::kSaveButton, &control.saveButton},
      {control_ids::kTimeDiffCheck, &control.timeDiffCheck},
      {control_ids::kCloseButton, &control.closeButton},
  }};
}

// The wrapper of a child by its ID, or null for an ID that is not one of the dialog's.
inline platform::ui::CChildWindow* DialogChildById(COrvoDiagnosticControl& control, platform::ui::ControlId id) {
  for (const DialogChild& child : DialogChildren(control)) {
    if (child.id == id) return child.wrapper;
  }
  return nullptr;
}

}  // namespace orvo
