#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "host/events/event_conditions.h"
#include "host/events/event_row.h"

namespace orvo::events {

// One buffer's conditions among several: its source, its entries paired on their own (a condition
// of one controller never pairs with another's), the Nos. of its rows that pass the filters, and
// each entry's instant (by position, as RowInstant places it), which sets its intervals among
// those of the other buffers.
struct SourceConditions {
  std::string source;
  BufferConditions conditions;
  std::vector<int> passingNumbers;
  std::vector<std::optional<std::int64_t>> instants;
};

// Each entry's instant in UTC milliseconds, entry i being the row numbered i + 1; none for an
// entry no row stands for or whose moment does not read.
std::vector<std::optional<std::int64_t>> EntryInstants(std::span<const EventRow> rows, std::size_t entries);

// An interval of one source among several.
struct SourcedInterval {
  std::string source;
  ConditionInterval interval;
};

// The intervals the filters let through of every source, merged oldest first by the instant of
// their first entry (those of one instant in the order of the sources, each source's in its own
// order; those without one last).
std::vector<SourcedInterval> MergedIntervals(std::span<const SourceConditions> sources);

}  // namespace orvo::events
