/*
 * Turns the date and time texts of an event into a timestamp, and timestamps into millisecond
 * counts and ISO-like texts and back. ReadEventMoment does the parsing and range checks.
 * ReadCalendarMoment and HostTimestampOf build on it and refuse more: the first a day its month
 * lacks, the second also texts that differ from the host's own writing. The millisecond functions
 * count plain calendar days, so differences and order of moments can be taken from the numbers.
 */
#include "host/events/event_moment.h"

#include <chrono>
#include <cstdio>

#include "host/host_date_time.h"
#include "platform/text/wide_integer.h"

namespace orvo::events {
namespace {

constexpr int kLatestTwoDigitYearOf2000s = 50;
constexpr std::int64_t kMillisecondsPerSecond = 1000;
constexpr std::int64_t kMillisecondsPerDay = 86'400'000;
constexpr std::size_t kMillisecondsAt = 8;
constexpr int kMillisecondDigits = 3;

// The guard keeps substr from throwing on a short text. A missing field therefore reads as 0,
// which the range check refuses for a day or month but accepts for an hour, minute or second.
std::int32_t FieldAt(std::u16string_view text, std::size_t at) {
  if (at >= text.size()) return 0;
  return platform::WToI(text.substr(at, 2));
}

// The calendar date of a moment whose year and month are in range; its day may lie past the end
// of its month, which the calendar then counts on into the next.
std::chrono::year_month_day DateOf(int year, int month, int day) {
  // Converting this date to sys_days counts from the first of the month, so 31 February 2009
  // becomes 3 March 2009.
  return {std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
          std::chrono::day(static_cast<unsigned>(day))};
}

}  // namespace

DateTextForm DateTextFormOf(std::u16string_view language) {
  return language == u"ENGLISH" ? DateTextForm::MonthFirst12Hour : DateTextForm::DayFirst24Hour;
}

bool IsCalendarDay(int year, int month, int day) {
  // The range tests come first because chrono's month and day hold only small unsigned values;
  // ok() then settles month lengths and leap years.
  return month >= 1 && month <= 12 && day >= 1 && day <= 31 && DateOf(year, month, day).ok();
}

std::optional<host::EntryTimestamp> ReadEventMoment(std::u16string_view date, std::u16string_view time,
                                                    DateTextForm form) {
  host::EntryTimestamp moment;
  const int first = FieldAt(date, 0);
  const int second = FieldAt(date, 3);
  const int year = FieldAt(date, 6);
  // 50 gives 2050, 51 gives 1951.
  moment.year = year <= kLatestTwoDigitYearOf2000s ? 2000 + year : 1900 + year;
  moment.hour = FieldAt(time, 0);
  moment.minute = FieldAt(time, 3);
  moment.second = FieldAt(time, 6);
  if (form == DateTextForm::MonthFirst12Hour) {
    moment.month = first;
    moment.day = second;
    // 12 pm stays 12 and 1 pm becomes 13; without "pm", 12 becomes 0. An hour such as 13 with "pm"
    // becomes 25 and fails the range check below.
    if (time.find(u"pm") != std::u16string_view::npos) {
      if (moment.hour != 12) moment.hour += 12;
    } else if (moment.hour == 12) {
      moment.hour = 0;
    }
  } else {
    moment.day = first;
    moment.month = second;
  }
  if (moment.year < 1900 || moment.month < 1 || moment.month > 12 || moment.day < 1 || moment.day > 31 || moment.hour < 0 || moment.hour > 23 || moment.minute < 0 || moment.minute > 59 || moment.second < 0 ||
      moment.second > 59)
    return std::nullopt;
  if (time.size() > kMillisecondsAt && time[kMillisecondsAt] == u'.') {
    // Three places are always read, and a missing or non-digit one counts as 0, so ".5" gives 500
    // and ".1x3" gives 103.
    for (std::size_t at = kMillisecondsAt + 1; at <= kMillisecondsAt + kMillisecondDigits; ++at) {
      const bool digit = at < time.size() && time[at] >= u'0' && time[at] <= u'9';
      moment.millisecond = moment.millisecond * 10 + (digit ? time[at] - u'0' : 0);
    }
  }
  return moment;
}

std::optional<host::EntryTimestamp> ReadCalendarMoment(std::u16string_view date, std::u16string_view time,
                                                       DateTextForm form) {
  std::optional<host::EntryTimestamp> moment = ReadEventMoment(date, time, form);
  if (moment && !IsCalendarDay(moment->year, moment->month, moment->day)) return std::nullopt;
  return moment;
}

std::optional<host::EntryTimestamp> HostTimestampOf(std::u16string_view date, std::u16string_view time,
                                                    std::u16string_view language) {
  const std::optional<host::EntryTimestamp> moment = ReadEventMoment(date, time, DateTextFormOf(language));
  if (!moment || !IsCalendarDay(moment->year, moment->month, moment->day)) return std::nullopt;
  // Reading skips over separators and trailing characters, so only writing the moment again and
  // comparing shows that the texts have the host's exact form.
  if (host::FormatHostDate(*moment, language) != date || host::FormatHostTime(*moment, language) != time)
    return std::nullopt;
  return moment;
}

std::int64_t MomentMilliseconds(const host::EntryTimestamp& moment) {
  const std::int64_t days =
      std::chrono::sys_days(DateOf(moment.year, moment.month, moment.day)).time_since_epoch().count();
  // 14:05:09 gives (14 * 60 + 5) * 60 + 9 = 50709 seconds.
  const std::int64_t seconds = (moment.hour * 60 + moment.minute) * 60 + moment.second;
  return days * kMillisecondsPerDay + seconds * kMillisecondsPerSecond + moment.millisecond;
}

std::string MomentText(const host::EntryTimestamp& moment) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03d", moment.year, moment.month, moment.day,
                moment.hour, moment.minute, moment.second, moment.millisecond);
  return text;
}

host::EntryTimestamp MomentOfMilliseconds(std::int64_t milliseconds) {
  // Whole days toward the past, so that a moment before 1970 keeps a time of day from 0 up.
  const std::chrono::sys_time<std::chrono::milliseconds> instant{std::chrono::milliseconds(milliseconds)};
  // For -1 the floor is 1969-12-31, leaving 86,399,999 ms, which is 23:59:59.999; rounding toward
  // zero would leave a negative time of day.
  const std::chrono::sys_days day = std::chrono::floor<std::chrono::days>(instant);
  const std::chrono::year_month_day date(day);
  const std::chrono::hh_mm_ss time(instant - day);
  host::EntryTimestamp moment;
  moment.year = static_cast<int>(date.year());
  moment.month = static_cast<int>(static_cast<unsigned>(date.month()));
  moment.day = static_cast<int>(static_cast<unsigned>(date.day()));
  moment.hour = static_cast<int>(time.hours().count());
  moment.minute = static_cast<int>(time.minutes().count());
  moment.second = static_cast<int>(time.seconds().count());
  moment.millisecond = static_cast<int>(time.subseconds().count());
  return moment;
}

std::string MomentText(std::int64_t milliseconds) { return MomentText(MomentOfMilliseconds(milliseconds)); }

}  // namespace orvo::events
