#pragma once
#include <vector>

#include "tools/diag/diag_options.h"
#include "tools/diag/diag_session.h"

namespace orvo::diag {

// conditions: the intervals whose opening entries are among the rows that pass (`passing`, by
// No.), in the format asked for.
void PrintConditions(const CDiagSession& session, const DiagOptions& options, const std::vector<int>& passing);

// kpi: the alarm-management figures over the alarms among the rows that pass.
void PrintAlarmFigures(const CDiagSession& session, const DiagOptions& options, const std::vector<int>& passing);

}  // namespace orvo::diag
