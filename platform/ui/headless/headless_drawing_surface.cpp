/*
 * Asks the backend for its measurer on each call instead of keeping one, and passes the selected
 * font's definition, or null when none is selected.
 */
#include "platform/ui/headless/headless_drawing_surface.h"

#include "platform/ui/headless/headless_backend.h"
#include "platform/ui/headless/text_measurer.h"

namespace platform::ui {

Size CHeadlessDrawingSurface::TextExtent(std::u16string_view text) {
  return backend.Measurer()(SelectedDefinition(), text);
}

Size CHeadlessDrawingSurface::MeasureText(std::u16string_view text) {
  return MeasureTextBlock(backend.Measurer(), SelectedDefinition(), text);
}

}  // namespace platform::ui
