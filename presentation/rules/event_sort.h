#pragma once
#include <optional>
#include <vector>

#include "presentation/rules/event_item_record.h"

namespace orvo {

// The list's columns that sort; a click on any other header leaves the order alone.
enum class EventSortColumn { Number = 0, Event = 3 };

// Orders two rows by their records for the clicked column: by event number as an integer, or by
// the Event column's key (the ID in Hex format, the event text in Text format) code unit by code
// unit. Returns below 0, 0 or above 0; a row without a record and any other column compare equal.
int CompareEventRecords(const EventItemRecord* a, const EventItemRecord* b, int column,
                        bool hexFormat);

// For every record an integer that compares with the others' exactly as CompareEventRecords
// compares the records for the column, each key taken once: the number itself for "No.", and for
// "Event" the rank of the text among the distinct texts. Comparing two of them is the cheapest
// comparison a sort can make.
std::vector<int> EventOrderKeys(const std::vector<EventItemRecord>& records, EventSortColumn column, bool hexFormat);

// The keys of EventOrderKeys for one set of records, each column's (and for "Event" each
// format's) worked out when first asked for and kept until Forget, which must be called whenever
// a record changes.
class CEventOrderKeys {
 public:
  const std::vector<int>& Of(const std::vector<EventItemRecord>& records, EventSortColumn column, bool hexFormat);
  void Forget();

 private:
  std::optional<std::vector<int>> numbers;
  std::optional<std::vector<int>> eventTexts;
  std::optional<std::vector<int>> eventIds;
};

}  // namespace orvo
