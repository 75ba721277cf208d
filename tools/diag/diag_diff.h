#pragma once
#include "platform/text/expected.h"
#include "tools/diag/diag_options.h"

namespace orvo::diag {

// diff OLD NEW: the entries NEW holds that OLD does not (new) and those OLD holds that NEW does
// not (overwritten), by the identity rule without the source; and the conditions that became
// active (the entry that opened each, in NEW) and those that cleared (the entry that closed each
// in NEW, or, when NEW no longer holds one, the entry that opened it in OLD).
// The failure says why a file cannot be shown.
platform::CExpected<void> Diff(const DiagOptions& options);

}  // namespace orvo::diag
