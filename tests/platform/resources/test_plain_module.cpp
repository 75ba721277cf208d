// A module that loads but carries no string table. Its resource section holds a 2 x 2 bitmap 5;
// loaded as code, it leaves a marker (test_module_marker.cpp).
#include "tests/platform/resources/test_plain_module_bitmap.h"

extern "C" __attribute__((visibility("default"))) int OrvoPlainModuleAnswer() { return 42; }

namespace {

constexpr std::size_t kEntrySize = platform::resources::BitmapEntrySize(orvo::test::kPlainModuleBitmap);

ORVO_RESOURCE_ENTRY const std::array<std::uint8_t, kEntrySize>
    bitmapEntry = platform::resources::EncodeBitmapEntry<kEntrySize>(orvo::test::kPlainModuleBitmap);

}  // namespace
