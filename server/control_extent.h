#pragma once
#include "platform/ole/ole_types.h"
#include "platform/ui/dialog_template.h"

namespace orvo {

// The extent of a composite control whose surface is `dialogTemplate`, in hundredths of a
// millimetre: the template's size in dialog units, in pixels with the dialog base units of its
// font (the installed backend's; without one, those of the platform's dialog font on a
// 96-pixels-per-inch screen), at 96 pixels per inch.
SIZEL ExtentOfDialogTemplate(const platform::ui::DialogTemplate& dialogTemplate);

}  // namespace orvo
