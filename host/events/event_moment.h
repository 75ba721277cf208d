#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "host/module_data.h"
#include "platform/text/expected.h"

namespace orvo::events {

// How a buffer's date and time texts are laid out. Only the exact language name "ENGLISH" has
// the month first and a 12-hour clock; every other name has the day first and 24 hours.
enum class DateTextForm { MonthFirst12Hour, DayFirst24Hour };
DateTextForm DateTextFormOf(std::u16string_view language);

// The moment a date text and a time text name, read as the control reads them for its time
// shift: the two-digit fields at positions 0, 3 and 6 read like the C library's _wtoi, a year
// of 50 or less in the 2000s, "pm" anywhere in the time for the afternoon of the 12-hour
// clock. Milliseconds are the digits after a "." at position 8. Nullopt when a field is out of
// range (the day is only checked for 1 to 31).
std::optional<host::EntryTimestamp> ReadEventMoment(std::u16string_view date, std::u16string_view time,
                                                    DateTextForm form);

// The moment whose texts, as the host writes them for `language`, are exactly `date` and
// `time`; nullopt for texts the host would not write so (another form, a day its month lacks).
std::optional<host::EntryTimestamp> HostTimestampOf(std::u16string_view date, std::u16string_view time,
                                                    std::u16string_view language);

// Milliseconds since 1970-01-01 00:00 of the calendar, no time zone involved; a day past the end
// of its month runs on into the next, as the control's calendar conversion carries it.
std::int64_t MomentMilliseconds(const host::EntryTimestamp& moment);

// The moment of a count of milliseconds since 1970-01-01 00:00 of the calendar: the inverse of
// MomentMilliseconds for every moment of a real day.
host::EntryTimestamp MomentOfMilliseconds(std::int64_t milliseconds);

// A moment as the command line and the statistics write it: 2009-03-07T14:05:09.123.
std::string MomentText(const host::EntryTimestamp& moment);
// The same for milliseconds as MomentMilliseconds counts them.
std::string MomentText(std::int64_t milliseconds);

// The moments a text YYYY-MM-DD[Thh:mm[:ss[.mmm]]] covers, first and last in milliseconds:
// a whole day for a date, a whole minute for hh:mm, and so on.
struct MomentRange {
  std::int64_t first = 0;
  std::int64_t last = 0;
};
platform::CExpected<MomentRange> ParseMomentRange(std::string_view text);

}  // namespace orvo::events
