#pragma once
#include <vector>

#include "host/events/source_conditions.h"
#include "tools/diag/diag_options.h"
#include "tools/diag/diag_session.h"

namespace orvo::diag {

// conditions: the intervals whose opening entries are among the rows that pass (`passing`, by
// No.), in the format asked for.
void PrintConditions(const CDiagSession& session, const DiagOptions& options, const std::vector<int>& passing);

// kpi: the alarm-management figures over the alarms among the rows that pass.
void PrintAlarmFigures(const CDiagSession& session, const DiagOptions& options, const std::vector<int>& passing);

// The same over several buffers or the archive: every source's intervals merged oldest first
// by their instant, each with its source; the figures of each source and of all together.
void PrintSourceConditions(const std::vector<events::SourceConditions>& sources, const DiagOptions& options);
void PrintSourceAlarmFigures(const std::vector<events::SourceConditions>& sources, const DiagOptions& options);

}  // namespace orvo::diag
