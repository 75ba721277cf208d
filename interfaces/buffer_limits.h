#pragma once
#include <cstdint>

namespace orvo {

// The most entries a controller's diagnostic buffer holds, and so the most an event log numbers.
// A reply that claims more is not a buffer.
inline constexpr std::int32_t kMostBufferEntries = 99'999;

}  // namespace orvo
