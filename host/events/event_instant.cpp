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

// `value` as `width` decimal digits, zeros in front, at `out`.
char* Digits(char* out, long value, int width) {
  for (int i = width - 1; i >= 0; --i, value /= 10) out[i] = static_cast<char>('0' + value % 10);
  return out + width;
}

// Written digit by digit: a listing of the archive writes a million of them, and the C library's
// formatted printing was the larger part of each.
std::string Text(const std::tm& local, int millisecond) {
  const long offsetMinutes = local.tm_gmtoff / kSecondsPerMinute;
  const long magnitude = offsetMinutes < 0 ? -offsetMinutes : offsetMinutes;
  const long year = local.tm_year + 1900L;
  if (year < 0 || year > 9999 || magnitude / 60 > 99) {
    char text[128];
    std::snprintf(text, sizeof text, "%04ld-%02d-%02dT%02d:%02d:%02d.%03d%c%02ld:%02ld", year, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, millisecond, offsetMinutes < 0 ? '-' : '+',
                  magnitude / 60, magnitude % 60);
    return text;
  }
  char text[29];
  char* out = Digits(text, year, 4);
  *out++ = '-';
  out = Digits(out, local.tm_mon + 1, 2);
  *out++ = '-';
  out = Digits(out, local.tm_mday, 2);
  *out++ = 'T';
  out = Digits(out, local.tm_hour, 2);
  *out++ = ':';
  out = Digits(out, local.tm_min, 2);
  *out++ = ':';
  out = Digits(out, local.tm_sec, 2);
  *out++ = '.';
  out = Digits(out, millisecond, 3);
  *out++ = offsetMinutes < 0 ? '-' : '+';
  out = Digits(out, magnitude / 60, 2);
  *out++ = ':';
  out = Digits(out, magnitude % 60, 2);
  return std::string(text, out);
}

// A wall-clock moment placed by the local zone: its second since 1970 UTC and its millisecond.
struct PlacedMoment {
  std::time_t utc = 0;
  int millisecond = 0;

  std::int64_t UtcMilliseconds() const { return static_cast<std::int64_t>(utc) * kMillisecondsPerSecond + millisecond; }
};

PlacedMoment PlaceInLocalZone(std::int64_t localMilliseconds) {
  const std::int64_t seconds = FloorSeconds(localMilliseconds);
  // The calendar fields of the wall clock, then the zone's rules place them.
  const std::time_t wall = static_cast<std::time_t>(seconds);
  std::tm fields{};
  ::gmtime_r(&wall, &fields);
  fields.tm_isdst = -1;
  return PlacedMoment{std::mktime(&fields), static_cast<int>(localMilliseconds - seconds * kMillisecondsPerSecond)};
}

}  // namespace

EventInstant LocalInstant(std::int64_t localMilliseconds) {
  const PlacedMoment placed = PlaceInLocalZone(localMilliseconds);
  std::tm local{};
  ::localtime_r(&placed.utc, &local);
  return EventInstant{placed.UtcMilliseconds(), Text(local, placed.millisecond)};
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
  const std::int64_t utc = PlaceInLocalZone(MomentMilliseconds(*moment)).UtcMilliseconds() +
                           row.timeDiffHalfHours * kMillisecondsPerHalfHour;
  return EventInstant{utc, InstantText(utc)};
}

}  // namespace orvo::events
