#include "server/control_extent.h"

#include "platform/ole/units.h"
#include "platform/ui/backend.h"

namespace orvo {
namespace {

constexpr platform::ui::Size kPlatformDialogBaseUnits{6, 13};

// Dialog units to pixels as the dialog manager maps a template: a quarter of the base width and
// an eighth of the base height per unit, rounded to the nearest pixel rather than cut, so that a
// container sizes the control exactly as large as the platform would make its dialog.
platform::ui::Size TemplatePixels(platform::ui::Size units, platform::ui::Size baseUnits) {
  return {platform::ole::MulDiv(units.cx, baseUnits.cx, 4), platform::ole::MulDiv(units.cy, baseUnits.cy, 8)};
}

}  // namespace

SIZEL ExtentOfDialogTemplate(const platform::ui::DialogTemplate& dialogTemplate) {
  platform::ui::IBackend* backend = platform::ui::Backend();
  platform::ui::Size baseUnits = kPlatformDialogBaseUnits;
  if (backend) baseUnits = backend->DialogBaseUnits(dialogTemplate.fontFace, dialogTemplate.fontPointSize);
  return platform::ole::PixelsToHiMetric(TemplatePixels(dialogTemplate.dialogUnits, baseUnits));
}

}  // namespace orvo
