#pragma once

// The control IDs of the control's dialog children. The dialog's template places the children by
// them and the control binds its wrappers by them; a container that drives the control's window
// (orvo-diag does, as the tests do) finds the children by the same IDs, so they live beside the
// control's other published identifiers rather than in its own folders.
namespace orvo::control_ids {

inline constexpr int kEventList = 201;
inline constexpr int kDetailsLabel = 202;
inline constexpr int kPositionBox = 203;
inline constexpr int kEventIdLabel = 204;
inline constexpr int kEventIdBox = 205;
inline constexpr int kDetailBox = 206;
inline constexpr int kFormatLabel = 207;
inline constexpr int kTextRadio = 208;
inline constexpr int kHexRadio = 209;
inline constexpr int kEventHelpButton = 210;
inline constexpr int kUpdateButton = 211;
inline constexpr int kHelpButton = 214;
inline constexpr int kSaveButton = 229;
inline constexpr int kCloseButton = 230;
inline constexpr int kTimeDiffCheck = 231;

}  // namespace orvo::control_ids
