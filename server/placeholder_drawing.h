#pragma once
#include <string_view>

#include "platform/ole/picture.h"

namespace orvo {

inline constexpr std::u16string_view kPlaceholderText = u"ATL Composite Control";

// What a composite control shows where it has no window: the rectangle outlined with the black
// stock pen and filled with the grey stock brush, and the placeholder text centred on one line
// in the system's window-text colour over a transparent background. The surface's text colour
// and background mode are restored afterwards.
void DrawCompositeControlPlaceholder(platform::ole::CPictureSurface& surface, const platform::ui::Rect& bounds);

}  // namespace orvo
