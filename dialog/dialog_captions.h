/*
 * Ties child controls to the language strings they show, so that ApplyDialogLanguage can walk one
 * table, load each string and set it on the wrapper that DialogChildById finds for the ID.
 */
#pragma once
#include <array>
#include <cstdint>

#include "interfaces/dialog_control_ids.h"
#include "interfaces/language_string_ids.h"
#include "platform/ui/messages.h"

namespace orvo {

// Both members are plain IDs, so the table can be constexpr; the texts themselves are loaded on
// each run of ApplyDialogLanguage.
struct DialogCaption {
  platform::ui::ControlId controlId;
  std::uint32_t stringId;
};

// The children whose captions follow the language, with the string ID of each caption.
inline constexpr std::array<DialogCaption, 10> kDialogCaptions = {{
    {control_ids::kDetailsLabel, string_ids::kDetailsLabel},
    {control_ids::kEventIdLabel, string_ids::kEventIdLabel},
    {control_ids::kFormatLabel, string_ids::kFormatLabel},
    {control_ids::kTextRadio, string_ids::kTextOption},
    {control_ids::kHexRadio, string_ids::kHexOption},
    {control_ids::kEventHelpButton, string_ids::kEventHelpButton},
    {control_ids::kUpdateButton, string_ids::kUpdateButton},
    {control_ids::kTimeDiffCheck, string_ids::kTimeDiffCheck},
    {control_ids::kHelpButton, string_ids::kHelpButton},
    {control_ids::kSaveButton, string_ids::kSaveButton},
}};

}  // namespace orvo
