/*
 * Defines the 2 x 2 bitmap with ID 5 that the plain module embeds and the module bitmap test
 * compares against, so both take the pixels from one definition.
 */
#pragma once
#include <array>
#include <cstdint>

#include "platform/resources/resource_entry.h"

namespace orvo::test {

inline constexpr std::array<platform::ui::ColorRef, 3> kPlainModulePalette{
    platform::ui::Rgb(255, 0, 0), platform::ui::Rgb(0, 255, 0), platform::ui::Rgb(0, 0, 255)};
inline constexpr std::array<std::uint8_t, 4> kPlainModuleIndices{0, 1, 2, 0};
inline constexpr platform::resources::BitmapResource kPlainModuleBitmap{5, 2, 2, kPlainModulePalette,
                                                                        kPlainModuleIndices};

}  // namespace orvo::test
