#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "host/module_data.h"

namespace orvo::events {

// How a buffer's date and time texts are laid out. Only the exact language name "ENGLISH" has
// the month first and a 12-hour clock; every other name has the day first and 24 hours.
enum class DateTextForm { MonthFirst12Hour, DayFirst24Hour };
DateTextForm DateTextFormOf(std::u16string_view language);

// The moment a date text and a time text name, read as the control reads them for its time
// shift: the two-digit fields at positions 0, 3 and 6 read like the C library's _wtoi, a year
// of 50 or less in the 2000s, "pm" anywhere in the time for the afternoon of the 12-hour
// clock. Milliseconds are the digits after a "." at position 8. Nullopt when a field is out of
// range (the day is only checked for 1 to 31: a day past its month runs on into the next, as the
// control's calendar conversion carries it).
std::optional<host::EntryTimestamp> ReadEventMoment(std::u16string_view date, std::u16string_view time,
                                                    DateTextForm form);

// The same, but nullopt also for a date that is no day of the calendar (31 February): the moment
// a person filters and counts by, where a carried day would pass for another.
std::optional<host::EntryTimestamp> ReadCalendarMoment(std::u16string_view date, std::u16string_view time,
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

// Whether the day is one its month has (30 February is not; 29 February in a leap year is).
bool IsCalendarDay(int year, int month, int day);

}  // namespace orvo::events
