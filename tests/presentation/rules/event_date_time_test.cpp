/*
 * Checks FormatEventDateTime, which reads an event's date and time texts, shifts the moment by
 * half hours and writes both texts back in the display form of the language. Successful cases run
 * through ExpectFormatted, while rejected ones are compared with their own inputs. Every test
 * first pins the process's TZ, because the texts are local time and the expected values would
 * otherwise depend on the machine.
 */
#include "presentation/rules/event_date_time.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/presentation/scoped_time_zone.h"

namespace orvo {
namespace {

using test::BerlinZone;
using ScopedTimeZone = test::CScopedTimeZone;

struct Formatted {
  const char* name;
  std::u16string language;
  std::u16string date;
  std::u16string time;
  // Signed shift in steps of 30 minutes, so 48 moves the moment by a whole day.
  std::int32_t halfHours;
  std::u16string expectedDate;
  std::u16string expectedTime;
};

// Works on copies, since the function rewrites both strings in place and the table entry must stay
// as written. A failed ASSERT returns from this helper alone, so the caller's loop goes on to its
// next case.
void ExpectFormatted(const Formatted& c) {
  SCOPED_TRACE(c.name);
  std::u16string date = c.date;
  std::u16string time = c.time;
  ASSERT_EQ(FormatEventDateTime(date, time, c.language, c.halfHours), S_OK);
  EXPECT_EQ(date, c.expectedDate);
  EXPECT_EQ(time, c.expectedTime);
}

TEST(FormatEventDateTime, WritesTheDisplayFormOfTheLanguage) {
  // In UTC the clock has no jumps, so each shift can be followed by hand: 11:45 pm on 03/07 plus
  // 30 minutes is 12:15 am on 03/08.
  ScopedTimeZone utc("UTC0");
  // German results end in a blank where English ones carry am or pm. A day up to 31 is accepted in
  // a shorter month and carried on, so 31.02.09 becomes 03.03.09, as February 2009 has 28 days.
  // When the shifted moment falls before 1970 the call still succeeds, with an empty date and -1
  // in each time field.
  const Formatted cases[] = {
      {"day first keeps a valid date", u"GERMAN", u"07.03.09", u"14:05:09.123", 0, u"07.03.09",
       u"14:05:09.123 "},
      {"afternoon comes back unchanged", u"ENGLISH", u"03/07/09", u"02:05:09.123 pm", 0,
       u"03/07/09", u"02:05:09.123 pm"},
      {"noon", u"ENGLISH", u"03/07/09", u"12:30:00.000 pm", 0, u"03/07/09", u"12:30:00.000 pm"},
      {"half past midnight", u"ENGLISH", u"03/07/09", u"12:30:00.000 am", 0, u"03/07/09",
       u"12:30:00.000 am"},
      {"no marker reads 12 as midnight", u"ENGLISH", u"03/07/09", u"12:30:00", 0, u"03/07/09",
       u"12:30:00 am"},
      {"shift past midnight", u"ENGLISH", u"03/07/09", u"11:45:00.000 pm", 1, u"03/08/09",
       u"12:15:00.000 am"},
      {"month first whatever the separators", u"ENGLISH", u"07.03.09", u"10:00:00.000 am", 48,
       u"07/04/09", u"10:00:00.000 am"},
      {"only the exact word is English", u"English", u"07.03.09", u"14:05:09", 0, u"07.03.09",
       u"14:05:09 "},
      {"no language is day first", u"", u"07.03.09", u"14:05:09", 0, u"07.03.09", u"14:05:09 "},
      {"day carried into the next month", u"GERMAN", u"31.02.09", u"10:00:00", 0, u"03.03.09",
       u"10:00:00 "},
      {"year 50 is 2050", u"GERMAN", u"01.01.50", u"00:00:00", 0, u"01.01.50", u"00:00:00 "},
      {"the first representable moment", u"GERMAN", u"01.01.70", u"00:00:00", 0, u"01.01.70",
       u"00:00:00 "},
      {"only four characters are carried", u"GERMAN", u"07.03.09", u"14:05:09.1234567", 0,
       u"07.03.09", u"14:05:09.123 "},
      {"a shorter tail is carried as it is", u"GERMAN", u"07.03.09", u"14:05:09.", 0,
       u"07.03.09", u"14:05:09. "},
      {"a shift before 1970 cannot be broken down", u"GERMAN", u"01.01.70", u"00:00:00", -1, u"",
       u"-1:-1:-1 "},
      {"the same in English", u"ENGLISH", u"01/01/70", u"12:00:00.000 am", -1, u"",
       u"-1:-1:-1.000 am"},
      {"blanks and a sign before the digits", u"GERMAN", u" 7.+3.09", u" 9: 5:+9", 0, u"07.03.09",
       u"09:05:09 "},
      {"a field ends at its first non-digit", u"GERMAN", u"7x.3x.09", u"9x:5x:9x", 0, u"07.03.09",
       u"09:05:09 "},
      {"fields beyond the end read as 0", u"GERMAN", u"07.03", u"14:05", 0, u"07.03.00",
       u"14:05:00 "},
      {"only lower-case pm is the afternoon", u"ENGLISH", u"03/07/09", u"02:05:09.123 PM", 0,
       u"03/07/09", u"02:05:09.123 am"},
      {"pm anywhere, and what follows the seconds is carried", u"ENGLISH", u"03/07/09",
       u"02:05:09pm", 0, u"03/07/09", u"02:05:09pm pm"},
  };
  for (const Formatted& c : cases) ExpectFormatted(c);
}

TEST(FormatEventDateTime, ShiftsByHalfHoursEitherWay) {
  ScopedTimeZone utc("UTC0");
  const std::pair<std::int32_t, std::u16string> shifts[] = {
      {1, u"10:30:00 "}, {-1, u"09:30:00 "}, {3, u"11:30:00 "}, {-3, u"08:30:00 "}};
  for (const auto& [halfHours, expected] : shifts) {
    ExpectFormatted({"shift", u"GERMAN", u"07.03.09", u"10:00:00", halfHours, u"07.03.09",
                     expected});
  }
}

TEST(FormatEventDateTime, ShiftsTheMomentAcrossDaylightSavingChanges) {
  ScopedTimeZone berlin(BerlinZone());
  // In March 01:45 winter time is 00:45 UTC; half an hour later it is 01:15 UTC, past the change
  // at 01:00 UTC, so the clock shows 03:15. In October 01:45 summer time is 23:45 UTC, and 90
  // minutes later 01:15 UTC reads 02:15 in winter time.
  const Formatted cases[] = {
      {"into summer time the clock gains the hour", u"GERMAN", u"29.03.09", u"01:45:00", 1,
       u"29.03.09", u"03:15:00 "},
      {"back out of it the clock loses it", u"GERMAN", u"29.03.09", u"03:15:00", -1, u"29.03.09",
       u"01:45:00 "},
      {"into winter time the clock falls back", u"GERMAN", u"25.10.09", u"01:45:00", 3,
       u"25.10.09", u"02:15:00 "},
      {"a summer day shifts plainly", u"GERMAN", u"01.07.09", u"10:00:00", 1, u"01.07.09",
       u"10:30:00 "},
      {"the first hour of 1970 here is the first UTC moment", u"GERMAN", u"01.01.70",
       u"01:00:00", 0, u"01.01.70", u"01:00:00 "},
  };
  for (const Formatted& c : cases) ExpectFormatted(c);
}

struct Rejected {
  const char* name;
  // Each case brings its own zone, as the lower limit is a UTC moment: 00:30 on 01.01.70 in Berlin
  // is still 23:30 UTC in 1969.
  const char* zone;
  std::u16string language;
  std::u16string date;
  std::u16string time;
  HRESULT expected;
};

TEST(FormatEventDateTime, FailsWithoutTouchingEitherText) {
  // E_FAIL stands for a field out of range, E_INVALIDARG for valid fields whose moment lies before
  // the start of 1970 in UTC. Year 51 lands there because it is read as 1951, while 50 is 2050.
  const Rejected cases[] = {
      {"month 13", "UTC0", u"GERMAN", u"07.13.09", u"10:00:00", E_FAIL},
      {"day 0", "UTC0", u"GERMAN", u"00.03.09", u"10:00:00", E_FAIL},
      {"day 32", "UTC0", u"GERMAN", u"32.03.09", u"10:00:00", E_FAIL},
      {"hour 24", "UTC0", u"GERMAN", u"07.03.09", u"24:00:00", E_FAIL},
      {"negative hour", "UTC0", u"GERMAN", u"07.03.09", u"-1:00:00", E_FAIL},
      {"minute 60", "UTC0", u"GERMAN", u"07.03.09", u"23:60:00", E_FAIL},
      {"second 60", "UTC0", u"GERMAN", u"07.03.09", u"23:59:60", E_FAIL},
      {"13 pm is hour 25", "UTC0", u"ENGLISH", u"03/07/09", u"13:00:00 pm", E_FAIL},
      {"empty texts read as day 0", "UTC0", u"GERMAN", u"", u"", E_FAIL},
      {"a day without digits", "UTC0", u"GERMAN", u"-x.03.09", u"10:00:00", E_FAIL},
      {"year 51 is 1951", "UTC0", u"GERMAN", u"07.03.51", u"10:00:00", E_INVALIDARG},
      {"the last second of 1969", "UTC0", u"GERMAN", u"31.12.69", u"23:59:59", E_INVALIDARG},
      {"1970 local time before the UTC start", BerlinZone(), u"GERMAN", u"01.01.70", u"00:30:00",
       E_INVALIDARG},
  };
  for (const Rejected& c : cases) {
    SCOPED_TRACE(c.name);
    ScopedTimeZone zone(c.zone);
    std::u16string date = c.date;
    std::u16string time = c.time;
    EXPECT_EQ(FormatEventDateTime(date, time, c.language, 0), c.expected);
    EXPECT_EQ(date, c.date);
    EXPECT_EQ(time, c.time);
  }
}

}  // namespace
}  // namespace orvo
