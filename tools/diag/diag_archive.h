#pragma once
#include "tools/diag/diag_options.h"

namespace orvo::diag {

// archive add, list, stats and sources.
void RunArchive(const DiagOptions& options);

}  // namespace orvo::diag
