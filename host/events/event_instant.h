#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "host/events/event_row.h"

namespace orvo::events {

// A moment placed on the world's clock: milliseconds since 1970-01-01 00:00 UTC, and its text in
// ISO 8601 with the UTC offset of the local zone (TZ): 2009-03-07T15:35:09.123+01:00.
struct EventInstant {
  std::int64_t utcMilliseconds = 0;
  std::string text;
};

// The wall-clock moment `localMilliseconds` (as MomentMilliseconds counts them) read in the local
// zone. A wall time the zone skips (the hour a summer time begins) reads as the zone's clock reads
// it an hour on; one the zone passes twice reads as the zone's library picks.
EventInstant LocalInstant(std::int64_t localMilliseconds);

// The instant `utcMilliseconds` as the local zone shows it, in the form of EventInstant::text.
std::string InstantText(std::int64_t utcMilliseconds);

// The row's instant: its moment as the host gave it, read as local time and moved by the buffer's
// time difference, whether or not the list shows the shift. Nullopt when the host's texts do not read
// as a moment.
std::optional<EventInstant> RowInstant(const EventRow& row);

}  // namespace orvo::events
