#pragma once
#include <string>
#include <vector>

#include "host/events/event_conditions.h"
#include "host/events/source_conditions.h"

namespace orvo::events {

// The intervals one row each, in the order given, with the fields condition key, event, status,
// incoming No., outgoing No., incoming and outgoing moment (2009-03-07T14:05:09.123), duration in
// milliseconds and repeats; a field that has no value stays empty.

// Separated by tabs, line breaks inside the event text written as a bare line feed, no header.
std::string FormatConditionsTsv(const std::vector<ConditionInterval>& intervals);

// RFC 4180 with the header row
// condition_key,event,status,incoming_no,outgoing_no,incoming,outgoing,duration_ms,repeats.
std::string FormatConditionsCsv(const std::vector<ConditionInterval>& intervals);

// One JSON array of objects conditionKey, event, status, incomingNo, outgoingNo, incoming,
// outgoing, durationMs and repeats, null where a field has no value.
std::string FormatConditionsJson(const std::vector<ConditionInterval>& intervals);

// The same for intervals of several sources, the source before the other fields (TSV and CSV: the
// first column, CSV's header "source"; JSON: the first field, "source").
std::string FormatSourcedConditionsTsv(const std::vector<SourcedInterval>& intervals);
std::string FormatSourcedConditionsCsv(const std::vector<SourcedInterval>& intervals);
std::string FormatSourcedConditionsJson(const std::vector<SourcedInterval>& intervals);

}  // namespace orvo::events
