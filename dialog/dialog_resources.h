#pragma once
#include <cstdint>

#include "platform/resources/bitmap.h"
#include "platform/ui/dialog_template.h"

namespace orvo {

// The control's surface as the component carries it: dialog 100 with its fifteen children in
// tab order. The embedding also takes the control's extent from it.
const platform::ui::DialogTemplate& DialogTemplate100();

inline constexpr std::uint32_t kCloseButtonBitmapId = 555;

// The background of the close button's picture, shown as the button's face once loaded.
inline constexpr platform::ui::ColorRef kCloseButtonBackground = platform::ui::Rgb(128, 0, 128);
inline constexpr platform::ui::ColorRef kCloseButtonCross = platform::ui::Rgb(4, 4, 4);

// Bitmap 555: the dark cross of the close button, 8 x 7 pixels over a palette of 256 colours.
const platform::resources::BitmapResource& CloseButtonBitmap();

}  // namespace orvo
