/*
 * Chooses where the texts of the last reading come from and hands them on to the condition and row
 * builders. Both functions try the sources in the same order, cheapest first, so conditions and
 * rows asked for with the same arguments draw on the same source.
 */
#include "host/events/reading_texts.h"

#include <utility>

namespace orvo::events {

BufferConditions ReadingConditions(const host::CFeatureHost& host, const host::HostCall* call,
                                   const std::vector<ConditionKey>& named, const BufferEntryViews* keptViews) {
  if (keptViews) return ConditionsOfViews(*keptViews, named);
  // Without a call the host is not asked for a reply, and the null goes on to ConditionsOfCall.
  if (const host::SharedAttributeReply* kept = call ? host.KeptReply(*call) : nullptr)
    return ConditionsOfReply(*kept, *call, named);
  return ConditionsOfCall(host.Data(), call, named);
}

std::vector<EventRow> ReadingEventRows(const host::CFeatureHost& host, const host::HostCall* call, ListCells cells,
                                       ListCells otherCells, bool hexShown, const BufferEntryViews* keptViews) {
  if (keptViews) return ListEventRows(std::move(cells), std::move(otherCells), hexShown, *keptViews);
  if (const host::SharedAttributeReply* kept = call ? host.KeptReply(*call) : nullptr)
    return ListEventRows(std::move(cells), std::move(otherCells), hexShown, BufferViewsOfReply(*kept, *call));
  return ListEventRows(std::move(cells), std::move(otherCells), hexShown, BufferEntriesOfCall(host.Data(), call));
}

}  // namespace orvo::events
