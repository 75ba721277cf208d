#pragma once
#include <array>
#include <cstdint>
#include <ctime>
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

// The local zone as mktime and localtime_r read it, for a run over many moments: each day of the
// world's clock it meets is looked at once, and a day the zone's offset stays the same through
// has its moments placed and shown by arithmetic. Near a change of offset (where a wall time may
// be skipped or passed twice) every moment goes to the C library, with the guess mktime carries
// from one call to the next as a run of plain calls would have left it, so that the results are
// those of the C library's calls, moment by moment. The zone is read (tzset) when it is made.
// The one assumption: a zone never changes its offset and changes it back within a day.
class CLocalZone {
 public:
  CLocalZone();
  // Leaves mktime's guess as the plain calls would have left it.
  ~CLocalZone();
  CLocalZone(const CLocalZone&) = delete;
  CLocalZone& operator=(const CLocalZone&) = delete;

  // mktime of the wall clock's fields at `wallSeconds` (seconds since 1970 as the wall clock
  // reads them), tm_isdst -1.
  std::time_t Place(std::int64_t wallSeconds);
  // localtime_r of `utc`.
  std::tm Local(std::time_t utc);

 private:
  // What localtime_r says of one day of the world's clock.
  struct UtcDay {
    std::int64_t day = INT64_MIN;
    long offset = 0;
    int isDst = 0;
    bool plain = false;  // the offset and summer time stay through the day
  };
  // Whether the wall times of one day each name the one second that their offset gives.
  struct WallDay {
    std::int64_t day = INT64_MIN;
    long offset = 0;
    bool plain = false;
  };
  static constexpr std::size_t kSlots = 1024;

  const UtcDay& DayAt(std::int64_t utcDay);
  const WallDay& WallDayAt(std::int64_t wallDay);
  // Gives mktime the guess the plain calls would have left it, when the last place was worked out here.
  void CatchUpGuess();

  std::array<UtcDay, kSlots> utcDays;
  std::array<WallDay, kSlots> wallDays;
  // The wall time last placed by arithmetic rather than by mktime, if the last one was.
  std::optional<std::int64_t> placedWithoutGuess;
};

// The row's instant: its moment as the host gave it, read as local time and moved by the buffer's
// time difference, whether or not the list shows the shift. Nullopt when the host's texts do not read
// as a moment.
std::optional<EventInstant> RowInstant(const EventRow& row);
// The same, for one of many rows, placed by `zone`.
std::optional<EventInstant> RowInstant(const EventRow& row, CLocalZone& zone);

}  // namespace orvo::events
