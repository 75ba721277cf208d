#pragma once
#include "tools/diag/diag_options.h"

namespace orvo::diag {

// diff OLD NEW: the entries NEW holds that OLD does not (new) and those OLD holds that NEW does
// not (overwritten), by the identity rule without the source.
void Diff(const DiagOptions& options);

}  // namespace orvo::diag
