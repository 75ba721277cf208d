#include "host/events/event_instant.h"

#include <cstdio>
#include <ctime>

#include "host/events/event_moment.h"

namespace orvo::events {
namespace {

constexpr std::int64_t kMillisecondsPerSecond = 1000;
constexpr std::int64_t kMillisecondsPerHalfHour = 1'800'000;
constexpr long kSecondsPerMinute = 60;

// Whole seconds toward the past, so that a moment before 1970 keeps a millisecond of 0 to 999.
std::int64_t FloorSeconds(std::int64_t milliseconds) {
  return milliseconds >= 0 ? milliseconds / kMillisecondsPerSecond
                           : -((-milliseconds + kMillisecondsPerSecond - 1) / kMillisecondsPerSecond);
}

std::string Text(const std::tm& local, int millisecond) {
  const long offsetMinutes = local.tm_gmtoff / kSecondsPerMinute;
  const long magnitude = offsetMinutes < 0 ? -offsetMinutes : offsetMinutes;
  char text[128];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03d%c%02ld:%02ld", local.tm_year + 1900,
                local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, millisecond,
                offsetMinutes < 0 ? '-' : '+', magnitude / 60, magnitude % 60);
  return text;
}

}  // namespace

EventInstant LocalInstant(std::int64_t localMilliseconds) {
  const std::int64_t seconds = FloorSeconds(localMilliseconds);
  const int millisecond = static_cast<int>(localMilliseconds - seconds * kMillisecondsPerSecond);
  // The calendar fields of the wall clock, then the zone's rules place them.
  const std::time_t wall = static_cast<std::time_t>(seconds);
  std::tm fields{};
  ::gmtime_r(&wall, &fields);
  fields.tm_isdst = -1;
  const std::time_t utc = std::mktime(&fields);
  std::tm local{};
  ::localtime_r(&utc, &local);
  return EventInstant{static_cast<std::int64_t>(utc) * kMillisecondsPerSecond + millisecond, Text(local, millisecond)};
}

std::string InstantText(std::int64_t utcMilliseconds) {
  const std::int64_t seconds = FloorSeconds(utcMilliseconds);
  const std::time_t utc = static_cast<std::time_t>(seconds);
  std::tm local{};
  ::localtime_r(&utc, &local);
  return Text(local, static_cast<int>(utcMilliseconds - seconds * kMillisecondsPerSecond));
}

std::optional<EventInstant> RowInstant(const EventRow& row) {
  const std::optional<host::EntryTimestamp> moment =
      ReadEventMoment(row.hostDate, row.hostTime,
                      row.hostMonthFirst12Hour ? DateTextForm::MonthFirst12Hour : DateTextForm::DayFirst24Hour);
  if (!moment) return std::nullopt;
  // As the control shifts it: the host's clock fields read as local time, then the difference
  // added to that instant, not to the fields.
  const std::int64_t utc =
      LocalInstant(MomentMilliseconds(*moment)).utcMilliseconds + row.timeDiffHalfHours * kMillisecondsPerHalfHour;
  return EventInstant{utc, InstantText(utc)};
}

}  // namespace orvo::events
