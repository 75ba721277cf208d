/*
 * Turns a moment typed as text into an inclusive range of milliseconds, and reads the clock on the
 * same scale. The day words are computed from `now`; other texts go to the relative reader when
 * they start with a minus and to the absolute one otherwise. A text that neither reader takes ends
 * in one failure that lists the accepted forms.
 */
#include "host/events/moment_range.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <optional>
#include <string>

#include "host/events/event_moment.h"
#include "host/fixed_digits.h"

namespace orvo::events {
namespace {

using host::ReadFixedDigits;

constexpr std::int64_t kSecond = 1000;
constexpr std::int64_t kMinute = 60 * kSecond;
constexpr std::int64_t kHour = 60 * kMinute;
constexpr std::int64_t kDay = 24 * kHour;
// More than any buffer spans; a longer count is a slip of the keyboard, not a moment.
constexpr std::int64_t kMostRelativeDigits = 9;

constexpr const char* kForms =
    "YYYY-MM-DD[Thh[:mm[:ss[.mmm]]]], today, yesterday or -N followed by s, min, h, d or w (-2h)";

std::optional<MomentRange> Absolute(std::string_view text) {
  host::EntryTimestamp moment;
  // The length test comes first because the fixed positions after it are read without further
  // checks.
  if (text.size() < 10 || !ReadFixedDigits(text, 0, 4, moment.year) || text[4] != '-' || !ReadFixedDigits(text, 5, 2, moment.month) ||
      text[7] != '-' || !ReadFixedDigits(text, 8, 2, moment.day) || !IsCalendarDay(moment.year, moment.month, moment.day))
    return std::nullopt;
  // Each further field narrows the span, from a day down to one millisecond. "2024-03-05T14" stops
  // at the hour and covers 14:00:00.000 to 14:59:59.999.
  std::int64_t span = kDay;
  if (text.size() > 10) {
    if ((text[10] != 'T' && text[10] != ' ') || !ReadFixedDigits(text, 11, 2, moment.hour) || moment.hour > 23)
      return std::nullopt;
    span = kHour;
  }
  if (text.size() > 13) {
    if (text[13] != ':' || !ReadFixedDigits(text, 14, 2, moment.minute) || moment.minute > 59) return std::nullopt;
    span = kMinute;
  }
  if (text.size() > 16) {
    if (text[16] != ':' || !ReadFixedDigits(text, 17, 2, moment.second) || moment.second > 59) return std::nullopt;
    span = kSecond;
  }
  if (text.size() > 19) {
    // The exact length rejects anything after the milliseconds.
    if (text.size() != 23 || text[19] != '.' || !ReadFixedDigits(text, 20, 3, moment.millisecond)) return std::nullopt;
    span = 1;
  }
  const std::int64_t first = MomentMilliseconds(moment);
  return MomentRange{first, first + span - 1};
}

std::optional<std::int64_t> UnitOf(std::string_view unit) {
  if (unit == "s" || unit == "sec") return kSecond;
  if (unit == "min") return kMinute;
  if (unit == "h") return kHour;
  if (unit == "d") return kDay;
  if (unit == "w") return 7 * kDay;
  return std::nullopt;
}

std::optional<MomentRange> Relative(std::string_view text, std::int64_t now) {
  if (text.size() < 3 || text[0] != '-') return std::nullopt;
  std::size_t digits = 1;
  std::int64_t count = 0;
  while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9') {
    count = count * 10 + (text[digits] - '0');
    // Capping the digits keeps the count times the longest unit, a week, well within 64 bits.
    if (++digits > kMostRelativeDigits) return std::nullopt;
  }
  const std::optional<std::int64_t> unit = UnitOf(text.substr(digits));
  // Text such as "-min" has a unit but no digits, and is refused.
  if (digits == 1 || !unit) return std::nullopt;
  const std::int64_t at = now - count * *unit;
  return MomentRange{at, at};
}

}  // namespace

platform::CExpected<MomentRange> ParseMomentRange(std::string_view text, std::int64_t now) {
  // The double remainder rounds down to midnight for negative moments too: for now = -1 it is kDay
  // - 1, so today starts at -kDay.
  const std::int64_t today = now - (now % kDay + kDay) % kDay;
  if (text == "today") return MomentRange{today, today + kDay - 1};
  if (text == "yesterday") return MomentRange{today - kDay, today - 1};
  std::optional<MomentRange> range = text.substr(0, 1) == "-" ? Relative(text, now) : Absolute(text);
  if (!range) return platform::Failure{std::string("'").append(text).append("' is not a moment of the form ").append(kForms)};
  return *range;
}

std::int64_t LocalNowMilliseconds() {
  const auto since = std::chrono::system_clock::now().time_since_epoch();
  const std::time_t seconds = std::chrono::duration_cast<std::chrono::seconds>(since).count();
  std::tm local{};
  localtime_r(&seconds, &local);
  // tm counts years from 1900 and months from 0. A leap second, 60, is held at 59, and the
  // milliseconds come from the same clock reading as the seconds.
  const host::EntryTimestamp moment{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                                    local.tm_min, std::min(local.tm_sec, 59),
                                    static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(since).count() % kSecond)};
  return MomentMilliseconds(moment);
}

}  // namespace orvo::events
