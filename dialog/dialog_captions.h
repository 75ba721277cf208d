#pragma once
#include <array>
#include <cstdint>

#include "platform/ui/messages.h"

namespace orvo {

struct DialogCaption {
  platform::ui::ControlId controlId;
  std::uint32_t stringId;
};

// The children whose captions follow the language, with the string ID of each caption.
inline constexpr std::array<DialogCaption, 10> kDialogCaptions = {{
    {202, 616},
    {204, 617},
    {207, 618},
    {208, 619},
    {209, 620},
    {210, 621},
    {211, 622},
    {231, 623},
    {214, 624},
    {229, 629},
}};

}  // namespace orvo
