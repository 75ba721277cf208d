/*
 * Puts rows of several buffers on one timeline by filtering each part, tagging its rows with their
 * source, sorting them together and only then cutting to the limit. Sorting works on pairs of
 * instant and index, so each row is moved just once.
 */
#include "host/events/merged_rows.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

#include "host/events/event_instant.h"

namespace orvo::events {

void SortByInstant(std::vector<EventRow>& rows) {
  std::vector<std::pair<std::int64_t, std::size_t>> order;
  order.reserve(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const std::optional<EventInstant> instant = RowInstant(rows[i]);
    // The largest value sends rows without an instant to the end; the index breaks ties in the
    // given order.
    order.emplace_back(instant ? instant->utcMilliseconds : std::numeric_limits<std::int64_t>::max(), i);
  }
  std::stable_sort(order.begin(), order.end());
  std::vector<EventRow> sorted;
  sorted.reserve(rows.size());
  for (const auto& [instant, index] : order) sorted.push_back(std::move(rows[index]));
  rows = std::move(sorted);
}

FilteredRows MergeSourcedRows(std::vector<SourcedRows> parts, const EventFilter& filter) {
  // A limit applied to each part could drop rows that belong among the oldest of the merged list.
  EventFilter unlimited = filter;
  unlimited.limit.reset();
  FilteredRows merged;
  for (SourcedRows& part : parts) {
    FilteredRows kept;
    if (unlimited.IsEmpty())
      kept.rows = std::move(part.rows);
    else
      kept = FilterEventRows(part.rows, unlimited, part.form);
    merged.unreadableMoments += kept.unreadableMoments;
    for (EventRow& row : kept.rows) {
      row.source = part.source;
      merged.rows.push_back(std::move(row));
    }
  }
  SortByInstant(merged.rows);
  if (filter.limit && merged.rows.size() > *filter.limit) merged.rows.resize(*filter.limit);
  return merged;
}

}  // namespace orvo::events
