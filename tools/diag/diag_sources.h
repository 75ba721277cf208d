#pragma once
#include "tools/diag/diag_options.h"

namespace orvo::diag {

// list and stats over several buffers (several FILEs or a folder), or over one with a cursor:
// the rows merged oldest first by their instant, each with its source; the figures per source and
// overall.
void ListSources(const DiagOptions& options);
void StatsOfSources(const DiagOptions& options);

}  // namespace orvo::diag
