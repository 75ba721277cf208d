#pragma once
#include "platform/text/expected.h"
#include "tools/diag/diag_options.h"

namespace orvo::diag {

// archive add, list, stats, conditions, kpi and sources.
// The failure says why the archive, a file or standard output could not be used.
platform::CExpected<void> RunArchive(const DiagOptions& options);

}  // namespace orvo::diag
