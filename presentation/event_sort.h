#pragma once
#include "core/event_item_record.h"

namespace orvo {

// The list's columns that sort; a click on any other header leaves the order alone.
enum class EventSortColumn { Number = 0, Event = 3 };

// Orders two rows by their records for the clicked column: by event number as an integer, or by
// the Event column's key (the ID in Hex format, the event text in Text format) code unit by code
// unit. Returns below 0, 0 or above 0; a row without a record and any other column compare equal.
int CompareEventRecords(const EventItemRecord* a, const EventItemRecord* b, int column,
                        bool hexFormat);

}  // namespace orvo
