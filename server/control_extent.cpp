#include "server/control_extent.h"

#include "platform/ole/units.h"
#include "platform/ui/backend.h"
#include "platform/ui/dialog_units.h"

namespace orvo {
namespace {

constexpr platform::ui::Size kPlatformDialogBaseUnits{6, 13};

}  // namespace

SIZEL ExtentOfDialogTemplate(const platform::ui::DialogTemplate& dialogTemplate) {
  platform::ui::IBackend* backend = platform::ui::Backend();
  platform::ui::Size baseUnits = kPlatformDialogBaseUnits;
  if (backend) baseUnits = backend->DialogBaseUnits(dialogTemplate.fontFace, dialogTemplate.fontPointSize);
  // The control is exactly as large as the platform would make its dialog.
  return platform::ole::PixelsToHiMetric(platform::ui::DialogUnitsToPixels(dialogTemplate.dialogUnits, baseUnits));
}

}  // namespace orvo
