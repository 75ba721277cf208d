#include "host/events/event_moment.h"

#include <charconv>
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

std::int32_t FieldAt(std::u16string_view text, std::size_t at) {
  if (at >= text.size()) return 0;
  return platform::WToI(text.substr(at, 2));
}

// Days from 1970-01-01 to the first of the month of a proleptic Gregorian calendar.
std::int64_t DaysToMonth(std::int64_t year, int month) {
  year -= month <= 2;
  const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
  const std::int64_t yearOfEra = year - era * 400;
  const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5;
  const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

// The calendar date of a count of days from 1970-01-01, the inverse of DaysToMonth.
void DateOfDays(std::int64_t days, host::EntryTimestamp& moment) {
  days += 719468;
  const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  const std::int64_t dayOfEra = days - era * 146097;
  const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const std::int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;
  moment.day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
  moment.month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
  moment.year = static_cast<int>(yearOfEra + era * 400 + (moment.month <= 2));
}

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// Reads `width` digits at `at`; false when they are not all digits.
bool Digits(std::string_view text, std::size_t at, std::size_t width, int& value) {
  if (at + width > text.size()) return false;
  const auto [end, error] = std::from_chars(text.data() + at, text.data() + at + width, value);
  return error == std::errc() && end == text.data() + at + width;
}

}  // namespace

DateTextForm DateTextFormOf(std::u16string_view language) {
  return language == u"ENGLISH" ? DateTextForm::MonthFirst12Hour : DateTextForm::DayFirst24Hour;
}

std::optional<host::EntryTimestamp> ReadEventMoment(std::u16string_view date, std::u16string_view time,
                                                    DateTextForm form) {
  host::EntryTimestamp moment;
  const int first = FieldAt(date, 0);
  const int second = FieldAt(date, 3);
  const int year = FieldAt(date, 6);
  moment.year = year <= kLatestTwoDigitYearOf2000s ? 2000 + year : 1900 + year;
  moment.hour = FieldAt(time, 0);
  moment.minute = FieldAt(time, 3);
  moment.second = FieldAt(time, 6);
  if (form == DateTextForm::MonthFirst12Hour) {
    moment.month = first;
    moment.day = second;
    if (time.find(u"pm") != std::u16string_view::npos) {
      if (moment.hour != 12) moment.hour += 12;
    } else if (moment.hour == 12) {
      moment.hour = 0;
    }
  } else {
    moment.day = first;
    moment.month = second;
  }
  if (moment.year < 1900 || moment.month < 1 || moment.month > 12 || moment.day < 1 || moment.day > 31 ||
      moment.hour < 0 || moment.hour > 23 || moment.minute < 0 || moment.minute > 59 || moment.second < 0 ||
      moment.second > 59)
    return std::nullopt;
  if (time.size() > kMillisecondsAt && time[kMillisecondsAt] == u'.') {
    for (std::size_t at = kMillisecondsAt + 1; at <= kMillisecondsAt + kMillisecondDigits; ++at) {
      const bool digit = at < time.size() && time[at] >= u'0' && time[at] <= u'9';
      moment.millisecond = moment.millisecond * 10 + (digit ? time[at] - u'0' : 0);
    }
  }
  return moment;
}

std::optional<host::EntryTimestamp> HostTimestampOf(std::u16string_view date, std::u16string_view time,
                                                    std::u16string_view language) {
  const std::optional<host::EntryTimestamp> moment = ReadEventMoment(date, time, DateTextFormOf(language));
  if (!moment || moment->day > DaysInMonth(moment->year, moment->month)) return std::nullopt;
  if (host::FormatHostDate(*moment, language) != date || host::FormatHostTime(*moment, language) != time)
    return std::nullopt;
  return moment;
}

std::int64_t MomentMilliseconds(const host::EntryTimestamp& moment) {
  const std::int64_t days = DaysToMonth(moment.year, moment.month) + moment.day - 1;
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
  const std::int64_t days =
      (milliseconds >= 0 ? milliseconds : milliseconds - kMillisecondsPerDay + 1) / kMillisecondsPerDay;
  std::int64_t rest = milliseconds - days * kMillisecondsPerDay;
  host::EntryTimestamp moment;
  DateOfDays(days, moment);
  moment.millisecond = static_cast<int>(rest % kMillisecondsPerSecond);
  rest /= kMillisecondsPerSecond;
  moment.second = static_cast<int>(rest % 60);
  moment.minute = static_cast<int>(rest / 60 % 60);
  moment.hour = static_cast<int>(rest / 3600);
  return moment;
}

std::string MomentText(std::int64_t milliseconds) { return MomentText(MomentOfMilliseconds(milliseconds)); }

platform::CExpected<MomentRange> ParseMomentRange(std::string_view text) {
  const platform::Failure bad{std::string("'").append(text).append("' is not a moment of the form YYYY-MM-DD[Thh:mm[:ss[.mmm]]]")};
  host::EntryTimestamp moment;
  if (text.size() < 10 || !Digits(text, 0, 4, moment.year) || text[4] != '-' || !Digits(text, 5, 2, moment.month) ||
      text[7] != '-' || !Digits(text, 8, 2, moment.day))
    return bad;
  if (moment.month < 1 || moment.month > 12 || moment.day < 1 || moment.day > DaysInMonth(moment.year, moment.month))
    return bad;
  std::int64_t span = kMillisecondsPerDay;
  if (text.size() > 10) {
    if (text.size() < 16 || text[10] != 'T' || !Digits(text, 11, 2, moment.hour) || text[13] != ':' ||
        !Digits(text, 14, 2, moment.minute) || moment.hour > 23 || moment.minute > 59)
      return bad;
    span = 60 * kMillisecondsPerSecond;
    if (text.size() > 16) {
      if (text.size() < 19 || text[16] != ':' || !Digits(text, 17, 2, moment.second) || moment.second > 59) return bad;
      span = kMillisecondsPerSecond;
      if (text.size() > 19) {
        if (text.size() != 23 || text[19] != '.' || !Digits(text, 20, 3, moment.millisecond)) return bad;
        span = 1;
      }
    }
  }
  const std::int64_t first = MomentMilliseconds(moment);
  return MomentRange{first, first + span - 1};
}

}  // namespace orvo::events
