#pragma once
#include <string_view>

#include "platform/ui/window.h"

namespace platform::ui {

class CHeadlessBackend;

// Measures with the backend's text measurer, so an injected measurer applies at once. The
// surface starts with the platform's default font (a null font to the measurer).
class CHeadlessDrawingSurface : public IDrawingSurface {
 public:
  explicit CHeadlessDrawingSurface(CHeadlessBackend& backend) : backend(backend) {}

  // A null font selects the default font again.
  void SelectFont(const FontHandle& font) override { selected = font; }
  Size TextExtent(std::u16string_view text) override;
  Size MeasureText(std::u16string_view text) override;

  const FontHandle& SelectedFont() const { return selected; }

 private:
  const LogicalFont* SelectedDefinition() const { return selected ? &selected->Definition() : nullptr; }

  CHeadlessBackend& backend;
  FontHandle selected;
};

}  // namespace platform::ui
