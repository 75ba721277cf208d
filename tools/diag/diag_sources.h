#pragma once
#include "platform/text/expected.h"
#include "tools/diag/diag_options.h"

namespace orvo::diag {

// list and stats over several buffers (several FILEs or a folder), or over one with a cursor:
// the rows merged oldest first by their instant, each with its source; the figures per source and
// overall.
// The failure says why a file, the cursor or standard output could not be used.
platform::CExpected<void> ListSources(const DiagOptions& options);
platform::CExpected<void> StatsOfSources(const DiagOptions& options);

}  // namespace orvo::diag
