#pragma once
#include <string>
#include <vector>

#include "host/events/event_filter.h"
#include "host/events/event_moment.h"
#include "host/events/event_row.h"

namespace orvo::events {

// The rows of one buffer, each carrying its source, and how their shown times and dates read.
struct SourcedRows {
  std::string source;
  std::vector<EventRow> rows;
  DateTextForm form = DateTextForm::MonthFirst12Hour;
};

// The rows of several buffers on one timeline: each buffer's rows filtered as its texts read, then
// all merged oldest first by their instant (rows of one instant in the order given; rows without
// one last), and the limit counted over the merged rows.
// The parts are taken over: rows that pass are moved, not copied.
FilteredRows MergeSourcedRows(std::vector<SourcedRows> parts, const EventFilter& filter);

// The rows ordered oldest first by their instant, as MergeSourcedRows orders them.
void SortByInstant(std::vector<EventRow>& rows);

}  // namespace orvo::events
