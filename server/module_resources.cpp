// The resources the component module carries in its file for containers that read them without
// loading it: the toolbox picture that "ToolboxBitmap32" names.

#include "platform/resources/resource_entry.h"
#include "server/toolbox_bitmap.h"

namespace {

using platform::resources::BitmapEntrySize;
using platform::resources::EncodeBitmapEntry;

constexpr std::size_t kToolboxEntrySize = BitmapEntrySize(orvo::kToolboxBitmap);

ORVO_RESOURCE_ENTRY const std::array<std::uint8_t, kToolboxEntrySize>
    toolboxEntry = EncodeBitmapEntry<kToolboxEntrySize>(orvo::kToolboxBitmap);

}  // namespace
