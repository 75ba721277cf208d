#pragma once
#include <string_view>

#include "platform/resources/bitmap.h"
#include "platform/text/expected.h"

namespace orvo::host {

// The picture a registered control class offers for a container's toolbox: the bitmap its class
// key's "ToolboxBitmap32" names ("module path, id"), read from the module file without loading
// it. A failure when the program identifier is not registered, its class names no picture, or the
// picture cannot be read, saying which.
platform::CExpected<platform::resources::Bitmap> LoadToolboxPicture(std::u16string_view progId);

}  // namespace orvo::host
