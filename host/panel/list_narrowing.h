#pragma once
#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "host/events/event_filter.h"
#include "host/module_data.h"

namespace orvo::panel {

// What the host serves the control while a filter narrows the list: the entries of the whole
// buffer that pass, in buffer order, with the place of each in the whole buffer.
struct NarrowedBuffer {
  std::shared_ptr<const host::ModuleData> data;
  // wholeIndices[i] is the index in the whole buffer of the served entry i.
  std::vector<std::size_t> wholeIndices;
  std::size_t wholeCount = 0;
  // Entries left out because a time range was asked for and their moment does not read.
  std::size_t unreadableMoments = 0;
};

// The entries of `whole` that pass the filter, tested as orvo-diag tests the rows it lists: the
// event, short and long texts in `language` (the language the control asked its texts in), the
// event ID also as "16# 4302", the state byte, and the time and date as the host writes them for
// that language. The texts the passing entries use are taken over; the rest of the module data is
// kept as it is. The filter's limit is not applied.
NarrowedBuffer NarrowBuffer(const host::ModuleData& whole, const events::EventFilter& filter,
                            std::u16string_view language);

}  // namespace orvo::panel
