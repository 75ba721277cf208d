#pragma once
#include <set>
#include <string>
#include <string_view>

#include "host/events/saved_event_log.h"

namespace orvo::events {

// The control's saved event log as UTF-8, keeping the header and the blocks of the entries
// numbered in `numbers`, everything else byte for byte as the control wrote it.
std::string EventLogUtf8(std::u16string_view text, const SavedEventLog& log, const std::set<int>& numbers);

}  // namespace orvo::events
