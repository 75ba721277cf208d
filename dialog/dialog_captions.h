#pragma once
#include <array>
#include <cstdint>

#include "interfaces/language_string_ids.h"
#include "platform/ui/messages.h"

namespace orvo {

struct DialogCaption {
  platform::ui::ControlId controlId;
  std::uint32_t stringId;
};

// The children whose captions follow the language, with the string ID of each caption.
inline constexpr std::array<DialogCaption, 10> kDialogCaptions = {{
    {202, string_ids::kDetailsLabel},
    {204, string_ids::kEventIdLabel},
    {207, string_ids::kFormatLabel},
    {208, string_ids::kTextOption},
    {209, string_ids::kHexOption},
    {210, string_ids::kEventHelpButton},
    {211, string_ids::kUpdateButton},
    {231, string_ids::kTimeDiffCheck},
    {214, string_ids::kHelpButton},
    {229, string_ids::kSaveButton},
}};

}  // namespace orvo
