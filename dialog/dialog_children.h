#pragma once
#include <array>

#include "core/orvo_diagnostic_control.h"

namespace orvo {

struct DialogChild {
  platform::ui::ControlId id;
  platform::ui::CChildWindow* wrapper;
};

// The wrappers of the dialog's fifteen children, in the order they are bound.
inline std::array<DialogChild, 15> DialogChildren(COrvoDiagnosticControl& control) {
  return {{
      {201, &control.eventList},
      {203, &control.positionBox},
      {202, &control.detailsLabel},
      {204, &control.eventIdLabel},
      {205, &control.eventIdBox},
      {206, &control.detailBox},
      {207, &control.formatLabel},
      {208, &control.textRadio},
      {209, &control.hexRadio},
      {210, &control.eventHelpButton},
      {211, &control.updateButton},
      {214, &control.helpButton},
      {229, &control.saveButton},
      {231, &control.timeDiffCheck},
      {230, &control.closeButton},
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
