/*
 * Checks the conversions between the host's date and time texts, a calendar moment and a count of
 * milliseconds since 1970. The two readers turn a pair of texts into a moment, which can then be
 * compared as milliseconds or written out as text. They part ways on a day past the month's end:
 * ReadEventMoment carries it over, ReadCalendarMoment refuses it.
 */
#include "host/events/event_moment.h"

#include <gtest/gtest.h>

namespace orvo::events {
namespace {

TEST(ReadEventMoment, ReadsTheHostsFormsAsTheTimeShiftDoes) {
  struct Case {
    std::u16string date;
    std::u16string time;
    DateTextForm form;
    const char* moment;  // nullptr: unreadable
  };
  // Year 50 reads as 2050 but 51 as 1951; 12:30 am is hour 0 and 12:30 pm stays hour 12; ".5 " is
  // a fraction, so 500 ms and not 5.
  const Case cases[] = {
      {u"03/07/09", u"02:05:09.123 pm", DateTextForm::MonthFirst12Hour, "2009-03-07T14:05:09.123"},
      {u"03/07/09", u"12:30:00.000 am", DateTextForm::MonthFirst12Hour, "2009-03-07T00:30:00.000"},
      {u"03/07/09", u"12:30:00.000 pm", DateTextForm::MonthFirst12Hour, "2009-03-07T12:30:00.000"},
      {u"07.03.09", u"14:05:09.123", DateTextForm::DayFirst24Hour, "2009-03-07T14:05:09.123"},
      {u"07.03.09", u"14:05:09.5 ", DateTextForm::DayFirst24Hour, "2009-03-07T14:05:09.500"},
      {u"07.03.50", u"14:05:09", DateTextForm::DayFirst24Hour, "2050-03-07T14:05:09.000"},
      {u"07.03.51", u"14:05:09", DateTextForm::DayFirst24Hour, "1951-03-07T14:05:09.000"},
      {u"07.13.09", u"14:05:09", DateTextForm::DayFirst24Hour, nullptr},
      {u"07.03.09", u"24:00:00", DateTextForm::DayFirst24Hour, nullptr},
      {u"", u"-1:-1:-1", DateTextForm::DayFirst24Hour, nullptr},
  };
  for (const Case& c : cases) {
    const auto moment = ReadEventMoment(c.date, c.time, c.form);
    if (!c.moment) {
      EXPECT_FALSE(moment);
      continue;
    }
    // Ends the test here, since the next line dereferences the moment.
    ASSERT_TRUE(moment);
    EXPECT_EQ(MomentText(*moment), c.moment);
  }
}

TEST(ReadEventMoment, ADayPastTheMonthsEndRunsIntoTheNextMonth) {
  // February 2009 has 28 days, so day 31 lies three days past its end and lands on 3 March.
  const auto carried = ReadEventMoment(u"31.02.09", u"10:00:00", DateTextForm::DayFirst24Hour);
  const auto march = ReadEventMoment(u"03.03.09", u"10:00:00", DateTextForm::DayFirst24Hour);
  ASSERT_TRUE(carried && march);
  EXPECT_EQ(MomentMilliseconds(*carried), MomentMilliseconds(*march));
}

TEST(MomentMilliseconds, CountsFromTheStartOf1970AcrossLeapYearsAndCenturies) {
  // 2000 is a leap year, 1900 and 2100 are not: 1 March 1900 is 25,508 days before 1970, and
  // -25,508 * 86,400,000 = -2,203,891,200,000.
  const std::pair<host::EntryTimestamp, std::int64_t> kCases[] = {
      {{1970, 1, 1, 0, 0, 0, 0}, 0},
      {{2009, 3, 7, 14, 5, 9, 123}, 1'236'434'709'123},
      {{2000, 2, 29, 23, 59, 59, 999}, 951'868'799'999},
      {{1900, 3, 1, 0, 0, 0, 0}, -2'203'891'200'000},
      {{2100, 3, 1, 12, 0, 0, 0}, 4'107'585'600'000},
  };
  for (const auto& [moment, milliseconds] : kCases) EXPECT_EQ(MomentMilliseconds(moment), milliseconds) << MomentText(moment);
}

TEST(ReadCalendarMoment, ADateThatIsNoDayOfTheCalendarDoesNotRead) {
  // The list shows such a date as the host gave it; no moment a person filters by stands for it.
  EXPECT_FALSE(ReadCalendarMoment(u"31.02.09", u"10:00:00", DateTextForm::DayFirst24Hour));
  EXPECT_FALSE(ReadCalendarMoment(u"02/31/24", u"10:00:00 am", DateTextForm::MonthFirst12Hour));
  EXPECT_FALSE(ReadCalendarMoment(u"29.02.09", u"10:00:00", DateTextForm::DayFirst24Hour));
  EXPECT_FALSE(ReadCalendarMoment(u"31.04.09", u"10:00:00", DateTextForm::DayFirst24Hour));
  // 2008 is a leap year, so the day refused for 2009 reads here.
  const auto leap = ReadCalendarMoment(u"29.02.08", u"10:00:00", DateTextForm::DayFirst24Hour);
  ASSERT_TRUE(leap);
  EXPECT_EQ(MomentText(*leap), "2008-02-29T10:00:00.000");
}

// Counts below zero must round down to the earlier day: -1 is the last millisecond of 1969. The
// cases built with MomentMilliseconds check that the two functions undo each other.
TEST(MomentText, WritesMillisecondsBackAsTheCalendarMoment) {
  const struct {
    std::int64_t milliseconds;
    const char* text;
  } cases[] = {
      {0, "1970-01-01T00:00:00.000"},
      {-1, "1969-12-31T23:59:59.999"},
      {951'782'400'000 - 1, "2000-02-28T23:59:59.999"},
      {951'868'800'000, "2000-03-01T00:00:00.000"},
      {MomentMilliseconds({2024, 2, 29, 23, 59, 59, 999}), "2024-02-29T23:59:59.999"},
      {MomentMilliseconds({2009, 3, 7, 14, 5, 9, 123}), "2009-03-07T14:05:09.123"},
      {MomentMilliseconds({1900, 1, 1, 0, 0, 0, 0}), "1900-01-01T00:00:00.000"},
  };
  for (const auto& c : cases) EXPECT_EQ(MomentText(c.milliseconds), c.text) << c.milliseconds;
}

}  // namespace
}  // namespace orvo::events
