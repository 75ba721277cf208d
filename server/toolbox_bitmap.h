#pragma once
#include <cstdint>

#include "platform/resources/bitmap.h"

namespace orvo {

// The toolbox picture (IDB_ORVODIAGNOSTICCONTROL), stored as bitmap 102 because that is the
// number the registration's "ToolboxBitmap32" names: 16 x 16 pixels over the 16 colours of the
// platform's standard palette.
inline constexpr std::uint32_t kToolboxBitmapId = 102;
const platform::resources::BitmapResource& ToolboxBitmap();

}  // namespace orvo
