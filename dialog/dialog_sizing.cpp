#include "core/orvo_diagnostic_control.h"
#include "dialog/dialog_children.h"
#include "dialog/dialog_layout.h"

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
      measured.l202 = measure(616);
      measured.l204 = measure(617);
      measured.l207 = measure(618);
      measured.r208 = measure(619);
      measured.r209 = measure(620);
      measured.check231 = measure(623);
      measured.b210 = measure(621);
      measured.b211 = measure(622);
      measured.b229 = measure(629);
      measured.b214 = measure(624);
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
