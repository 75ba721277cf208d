#pragma once
#include "tools/diag/diag_options.h"

namespace orvo::diag {

// archive add, list, stats, conditions, kpi and sources.
void RunArchive(const DiagOptions& options);

}  // namespace orvo::diag
