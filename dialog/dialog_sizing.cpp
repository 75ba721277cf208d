#include "core/control_object.h"
#include "dialog/dialog_children.h"
#include "dialog/rules/dialog_layout.h"
#include "interfaces/language_string_ids.h"

namespace orvo {

int COrvoDiagnosticControl::MeasureCaption(platform::ui::IDrawingSurface* surface, std::u16string_view text) const {
  if (!surface) return kCaptionWidthWithoutSurface;
  return MeasuredCaptionWidth(surface->TextExtent(text).cx, text.size());
}

void COrvoDiagnosticControl::LayOutDialog(std::uint16_t width, std::uint16_t height) {
  try {
    CaptionMeasurements measured;
    {
      // Measured with the surface's own font, so the widths do not follow the labels' font.
      const std::unique_ptr<platform::ui::IDrawingSurface> surface = eventIdLabel.GetDrawingSurface();
      const auto measure = [&](std::uint32_t stringId) { return MeasureCaption(surface.get(), LoadText(stringId)); };
      measured.l202 = measure(string_ids::kDetailsLabel);
      measured.l204 = measure(string_ids::kEventIdLabel);
      measured.l207 = measure(string_ids::kFormatLabel);
      measured.r208 = measure(string_ids::kTextOption);
      measured.r209 = measure(string_ids::kHexOption);
      measured.check231 = measure(string_ids::kTimeDiffCheck);
      measured.b210 = measure(string_ids::kEventHelpButton);
      measured.b211 = measure(string_ids::kUpdateButton);
      measured.b229 = measure(string_ids::kSaveButton);
      measured.b214 = measure(string_ids::kHelpButton);
    }

    for (const ChildPlacement& placement : LayOutDialogRects(width, height, measured)) {
      platform::ui::CChildWindow* child = DialogChildById(*this, placement.id);
      if (!child) continue;
      child->Move(placement.rect, true);
      child->RedrawNow();
    }
    timeDiffCheck.Show(timeDiffAvailable);
    FitEventColumns();
    // The details were fitted to the box's old size.
    FitDetailScrollBars(detailBox.Text());
  } catch (...) {
    // A layout cut short leaves the children placed so far where they are; the next size
    // change lays out again.
  }
}

bool COrvoDiagnosticControl::LimitSizing(platform::ui::Rect& rectangle) {
  const platform::ui::Rect current = dialogWindow ? dialogWindow->WindowRect() : platform::ui::Rect{};
  return ::orvo::LimitSizing(rectangle, current, resizable);
}

}  // namespace orvo
