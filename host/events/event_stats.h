#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "host/events/event_moment.h"
#include "host/events/event_row.h"

namespace orvo::events {

struct EventIdCount {
  std::u16string eventId;    // upper case
  std::u16string shortText;  // of its first row
  std::size_t count = 0;
};

// Counts over a list of rows.
struct EventStats {
  std::size_t entries = 0;
  std::optional<host::EntryTimestamp> first;  // over the rows whose time and date read
  std::optional<host::EntryTimestamp> last;
  std::size_t incoming = 0;
  std::size_t outgoing = 0;
  std::size_t internalError = 0;
  std::size_t externalError = 0;
  std::size_t withoutState = 0;      // records too short for a state line
  std::size_t unreadableMoments = 0;
  std::vector<EventIdCount> events;  // most frequent first, equal counts by ID
};

EventStats CollectEventStats(const std::vector<EventRow>& rows, DateTextForm form);

std::string FormatStatsText(const EventStats& stats);
std::string FormatStatsJson(const EventStats& stats);

}  // namespace orvo::events
