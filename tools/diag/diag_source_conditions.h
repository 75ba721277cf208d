#pragma once
#include <vector>

#include "host/events/merged_rows.h"
#include "host/events/source_conditions.h"
#include "platform/text/expected.h"
#include "tools/diag/diag_options.h"

namespace orvo::diag {

// The conditions of each buffer the FILEs name (a folder standing for its files), each paired on
// its own, with the Nos. of its rows that pass the filters; the limit counts the rows of all
// buffers merged oldest first, as list counts them. The failure says why a file cannot be shown.
platform::CExpected<std::vector<events::SourceConditions>> ConditionsOfFiles(const DiagOptions& options);

// The same over archived rows as CArchive::Rows gives them (one part per source and form of the
// shown texts): each source's rows on one timeline, numbered from 1 oldest first, paired as one
// buffer.
std::vector<events::SourceConditions> ConditionsOfArchivedRows(std::vector<events::SourcedRows> parts,
                                                               const DiagOptions& options);

}  // namespace orvo::diag
