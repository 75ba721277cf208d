/*
 * Places the entries of each buffer in time and merges the intervals of several buffers into one
 * list. EntryInstants gives instants by entry position, the layout MergedIntervals looks up
 * through an interval's first No.
 */
#include "host/events/source_conditions.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "host/events/event_instant.h"

namespace orvo::events {

std::vector<std::optional<std::int64_t>> EntryInstants(std::span<const EventRow> rows, std::size_t entries) {
  std::vector<std::optional<std::int64_t>> instants(entries);
  for (const EventRow& row : rows) {
    // Nos. count from 1: with 3 entries, Nos. 1 to 3 fill slots 0 to 2, and 0 or 4 is skipped.
    if (row.number < 1 || static_cast<std::size_t>(row.number) > entries) continue;
    if (const std::optional<EventInstant> instant = RowInstant(row))
      instants[static_cast<std::size_t>(row.number - 1)] = instant->utcMilliseconds;
  }
  return instants;
}

std::vector<SourcedInterval> MergedIntervals(std::span<const SourceConditions> sources) {
  std::vector<std::pair<std::int64_t, SourcedInterval>> placed;
  for (const SourceConditions& source : sources) {
    for (ConditionInterval& interval : ReportedIntervals(source.conditions, source.passingNumbers)) {
      const auto first = static_cast<std::size_t>(interval.FirstNo() - 1);
      // Stands for a missing instant, so that the interval sorts last.
      std::int64_t instant = std::numeric_limits<std::int64_t>::max();
      if (first < source.instants.size() && source.instants[first]) instant = *source.instants[first];
      placed.emplace_back(instant, SourcedInterval{source.source, std::move(interval)});
    }
  }
  // Must be stable: equal instants, and the intervals without one, keep the order they were placed
  // in.
  std::stable_sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<SourcedInterval> merged;
  merged.reserve(placed.size());
  for (auto& [instant, interval] : placed) merged.push_back(std::move(interval));
  return merged;
}

}  // namespace orvo::events
