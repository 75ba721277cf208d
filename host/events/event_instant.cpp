#include "host/events/event_instant.h"

#include <chrono>
#include <cstdio>
#include <ctime>

#include "host/events/event_moment.h"

namespace orvo::events {
namespace {

constexpr std::int64_t kMillisecondsPerSecond = 1000;
constexpr std::int64_t kMillisecondsPerHalfHour = 1'800'000;
constexpr long kSecondsPerMinute = 60;

// `value` over `by` (positive), rounded toward the past.
std::int64_t FloorDivide(std::int64_t value, std::int64_t by) {
  return value >= 0 ? value / by : -((-value + by - 1) / by);
}

// Whole seconds toward the past, so that a moment before 1970 keeps a millisecond of 0 to 999.
std::int64_t FloorSeconds(std::int64_t milliseconds) { return FloorDivide(milliseconds, kMillisecondsPerSecond); }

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

// The wall clock's fields at `wallSeconds`, as mktime is asked to place them.
std::tm WallFields(std::int64_t wallSeconds) {
  const std::time_t wall = static_cast<std::time_t>(wallSeconds);
  std::tm fields{};
  ::gmtime_r(&wall, &fields);
  fields.tm_isdst = -1;
  return fields;
}

std::time_t MakeTime(std::int64_t wallSeconds) {
  std::tm fields = WallFields(wallSeconds);
  return std::mktime(&fields);
}

constexpr std::int64_t kSecondsPerDay = 86400;
// Every offset a zone may have lies within a day and an hour of the world's clock (a rule's
// offset is at most 24:59:59 either way), so the second a wall time names lies within the two
// days of the world's clock either side of the wall time's day.
constexpr std::int64_t kDaysAnyOffsetReaches = 2;

// The fields localtime_r fills for `localSeconds` (the world's second moved by its offset).
std::tm CivilFields(std::int64_t localSeconds) {
  using namespace std::chrono;
  const sys_seconds at{seconds{localSeconds}};
  const sys_days day = floor<days>(at);
  const year_month_day date{day};
  const hh_mm_ss<seconds> time{at - day};
  std::tm fields{};
  fields.tm_year = static_cast<int>(date.year()) - 1900;
  fields.tm_mon = static_cast<int>(static_cast<unsigned>(date.month())) - 1;
  fields.tm_mday = static_cast<int>(static_cast<unsigned>(date.day()));
  fields.tm_hour = static_cast<int>(time.hours().count());
  fields.tm_min = static_cast<int>(time.minutes().count());
  fields.tm_sec = static_cast<int>(time.seconds().count());
  fields.tm_wday = static_cast<int>(weekday{day}.c_encoding());
  fields.tm_yday = static_cast<int>((day - sys_days{date.year() / January / 1}).count());
  return fields;
}

// A wall-clock moment placed by the local zone: its second since 1970 UTC and its millisecond.
struct PlacedMoment {
  std::time_t utc = 0;
  int millisecond = 0;

  std::int64_t UtcMilliseconds() const { return static_cast<std::int64_t>(utc) * kMillisecondsPerSecond + millisecond; }
};

PlacedMoment PlaceInLocalZone(std::int64_t localMilliseconds) {
  const std::int64_t seconds = FloorSeconds(localMilliseconds);
  return PlacedMoment{MakeTime(seconds), static_cast<int>(localMilliseconds - seconds * kMillisecondsPerSecond)};
}

}  // namespace

CLocalZone::CLocalZone() { ::tzset(); }

CLocalZone::~CLocalZone() { CatchUpGuess(); }

void CLocalZone::CatchUpGuess() {
  // mktime starts from the offset its last call found, and for a wall time passed twice that
  // start decides which of the two it gives. A plain wall time has one answer whatever the
  // start, so placing the last one now leaves the guess the plain calls would have.
  if (!placedWithoutGuess) return;
  MakeTime(*placedWithoutGuess);
  placedWithoutGuess.reset();
}

const CLocalZone::UtcDay& CLocalZone::DayAt(std::int64_t utcDay) {
  UtcDay& slot = utcDays[static_cast<std::size_t>(utcDay) % kSlots];
  if (slot.day == utcDay) return slot;
  const std::time_t first = static_cast<std::time_t>(utcDay * kSecondsPerDay);
  const std::time_t last = first + static_cast<std::time_t>(kSecondsPerDay - 1);
  std::tm atFirst{};
  std::tm atLast{};
  const bool read = ::localtime_r(&first, &atFirst) && ::localtime_r(&last, &atLast);
  slot.day = utcDay;
  slot.offset = atFirst.tm_gmtoff;
  slot.isDst = atFirst.tm_isdst;
  slot.plain = read && atFirst.tm_gmtoff == atLast.tm_gmtoff && atFirst.tm_isdst == atLast.tm_isdst;
  return slot;
}

const CLocalZone::WallDay& CLocalZone::WallDayAt(std::int64_t wallDay) {
  WallDay& slot = wallDays[static_cast<std::size_t>(wallDay) % kSlots];
  if (slot.day == wallDay) return slot;
  // Whatever second a wall time of this day names lies within the two days either side of it;
  // when the zone keeps one offset through all five, each names exactly one, the one mktime gives.
  const UtcDay& middle = DayAt(wallDay);
  bool plain = middle.plain;
  const long offset = middle.offset;
  const int isDst = middle.isDst;
  for (std::int64_t d = wallDay - kDaysAnyOffsetReaches; plain && d <= wallDay + kDaysAnyOffsetReaches; ++d) {
    const UtcDay& day = DayAt(d);
    plain = day.plain && day.offset == offset && day.isDst == isDst;
  }
  slot.day = wallDay;
  slot.offset = offset;
  slot.plain = plain;
  return slot;
}

std::time_t CLocalZone::Place(std::int64_t wallSeconds) {
  const WallDay& day = WallDayAt(FloorDivide(wallSeconds, kSecondsPerDay));
  if (day.plain) {
    placedWithoutGuess = wallSeconds;
    return static_cast<std::time_t>(wallSeconds - day.offset);
  }
  CatchUpGuess();
  return MakeTime(wallSeconds);
}

std::tm CLocalZone::Local(std::time_t utc) {
  const UtcDay& day = DayAt(FloorDivide(static_cast<std::int64_t>(utc), kSecondsPerDay));
  if (!day.plain) {
    std::tm local{};
    ::localtime_r(&utc, &local);
    return local;
  }
  std::tm local = CivilFields(static_cast<std::int64_t>(utc) + day.offset);
  local.tm_isdst = day.isDst;
  local.tm_gmtoff = day.offset;
  return local;
}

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

std::optional<EventInstant> RowInstant(const EventRow& row, CLocalZone& zone) {
  const std::optional<host::EntryTimestamp> moment =
      ReadEventMoment(row.hostDate, row.hostTime,
                      row.hostMonthFirst12Hour ? DateTextForm::MonthFirst12Hour : DateTextForm::DayFirst24Hour);
  if (!moment) return std::nullopt;
  const std::int64_t wall = MomentMilliseconds(*moment);
  const std::int64_t wallSeconds = FloorSeconds(wall);
  const std::int64_t placed = static_cast<std::int64_t>(zone.Place(wallSeconds)) * kMillisecondsPerSecond +
                              (wall - wallSeconds * kMillisecondsPerSecond);
  const std::int64_t utc = placed + row.timeDiffHalfHours * kMillisecondsPerHalfHour;
  const std::int64_t utcSeconds = FloorSeconds(utc);
  return EventInstant{utc, Text(zone.Local(static_cast<std::time_t>(utcSeconds)),
                                static_cast<int>(utc - utcSeconds * kMillisecondsPerSecond))};
}

}  // namespace orvo::events
