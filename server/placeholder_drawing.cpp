/*
 * Paints the picture of a windowless composite control: the filled frame first, then the text over
 * it.
 */
#include "server/placeholder_drawing.h"

#include "platform/ui/backend.h"

namespace orvo {

void DrawCompositeControlPlaceholder(platform::ole::CPictureSurface& surface, const platform::ui::Rect& bounds) {
  using namespace platform::ole;
  surface.DrawRectangle(bounds, kBlackPen, kGrayBrush);
  const platform::ui::IBackend* backend = platform::ui::Backend();
  // System colours come from the backend; without one the text is black.
  const ColorRef windowText = backend ? backend->SysColor(platform::ui::COLOR_WINDOWTEXT) : platform::ui::Rgb(0, 0, 0);
  const ColorRef previousColour = surface.SetTextColour(windowText);
  const BackgroundMode previousMode = surface.SetBackgroundMode(BackgroundMode::Transparent);
  // DT_VCENTER takes effect only together with DT_SINGLELINE.
  surface.DrawText(kPlaceholderText, bounds, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  surface.SetBackgroundMode(previousMode);
  surface.SetTextColour(previousColour);
}

}  // namespace orvo
