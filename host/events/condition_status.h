#pragma once
#include <string_view>

namespace orvo::events {

// How an interval of a condition stands: closed by its outgoing entry, still active at the end of
// the buffer, or an outgoing entry whose incoming one the ring has already overwritten.
enum class ConditionStatus { Closed, Active, Unpaired };

// "closed", "active" or "unpaired", as every output writes the status.
std::string_view ConditionStatusName(ConditionStatus status);

}  // namespace orvo::events
