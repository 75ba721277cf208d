#pragma once
#include <vector>

#include "host/events/event_conditions.h"
#include "host/events/event_row.h"
#include "host/events/list_rows.h"
#include "host/file_feature_host.h"

namespace orvo::events {

// What the control's last reading got (`call`, the host's answer for the buffer; none before the
// first reading), read from the reply the host served it and still keeps, without a copy of its
// texts; built again from the host's data only when the host keeps that reply no longer. A caller
// that keeps the views of that reply (BufferViewsOfReply) hands them in as `keptViews` and they
// are not read again.

// The conditions of that buffer (see ConditionsOfCall).
BufferConditions ReadingConditions(const host::CFeatureHost& host, const host::HostCall* call,
                                   const std::vector<ConditionKey>& named, const BufferEntryViews* keptViews = nullptr);

// The list's rows with the host's texts of each row's entry (see ListEventRows).
std::vector<EventRow> ReadingEventRows(const host::CFeatureHost& host, const host::HostCall* call, ListCells cells,
                                       ListCells otherCells, bool hexShown, const BufferEntryViews* keptViews = nullptr);

}  // namespace orvo::events
