#pragma once
#include <QString>

namespace orvo::panel {

class CEventList;

// What Edit > Copy puts on the clipboard: the marked event's cells, each after its column's
// head ("No.: 3"), the event ID after its box's label ("Event ID: 16# 4302"), an empty line, then
// the detail box as shown. Empty without a marked row.
QString MarkedEventText(const CEventList& list);

// What Edit > Copy all puts there: the column heads, then every row, as orvo-diag's list prints
// them (No., Time, Date and Event separated by tabs, one line each).
QString ListText(const CEventList& list);

}  // namespace orvo::panel
