#pragma once
#include <vector>

#include "core/event_item_record.h"

namespace orvo {

// The list's columns that sort; a click on any other header leaves the order alone.
enum class EventSortColumn { Number = 0, Event = 3 };

// Orders two rows by their records for the clicked column: by event number as an integer, or by
// the Event column's key (the ID in Hex format, the event text in Text format) code unit by code
// unit. Returns below 0, 0 or above 0; a row without a record and any other column compare equal.
int CompareEventRecords(const EventItemRecord* a, const EventItemRecord* b, int column,
                        bool hexFormat);

// Gives every record its rank in the ascending order of CompareEventRecords for the column, the
// key of each record taken once: records whose keys compare equal share a rank, so comparing
// ranks orders rows exactly as comparing the records does, at the cost of two integers.
void RankEventRecords(const std::vector<EventItemRecord*>& records, EventSortColumn column, bool hexFormat);

}  // namespace orvo
