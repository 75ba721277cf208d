#include "host/events/event_instant.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "host/events/event_formats.h"

namespace orvo::events {
namespace {

// Zones written as rules, so that no zone database is needed to run them.
constexpr const char* kBerlin = "CET-1CEST,M3.5.0,M10.5.0/3";
constexpr const char* kStJohns = "NST3:30NDT,M3.2.0,M11.1.0";
// Half an hour of summer time, and half hours in the offset.
constexpr const char* kLordHowe = "<+1030>-10:30<+11>-11,M10.1.0,M4.1.0";

void SetZone(const char* zone) {
  ::setenv("TZ", zone, 1);
  ::tzset();
}

EventRow HostRow(std::u16string date, std::u16string time, bool monthFirst, std::int32_t timeDiff) {
  EventRow row;
  row.hostDate = std::move(date);
  row.hostTime = std::move(time);
  row.hostMonthFirst12Hour = monthFirst;
  row.timeDiffHalfHours = timeDiff;
  // What the list shows does not count: the timestamp is the host's moment.
  row.date = u"01/01/99";
  row.time = u"12:00:00.000 am";
  return row;
}

struct Case {
  const char* name;
  const char* zone;
  std::u16string date;
  std::u16string time;
  bool monthFirst;
  std::int32_t timeDiff;
  const char* expected;
};

TEST(RowInstant, IsTheHostsMomentShiftedByTheTimeDifferenceInTheLocalZone) {
  const Case cases[] = {
      {"12-hour clock, no shift", "UTC0", u"03/07/09", u"02:05:09.123 pm", true, 0, "2009-03-07T14:05:09.123+00:00"},
      {"midnight of the 12-hour clock", "UTC0", u"03/07/09", u"12:30:00.000 am", true, 0, "2009-03-07T00:30:00.000+00:00"},
      {"day first, winter", kBerlin, u"07.03.09", u"14:05:09.123 ", false, 2, "2009-03-07T15:05:09.123+01:00"},
      {"summer time", kBerlin, u"01.07.09", u"14:05:09.000 ", false, 0, "2009-07-01T14:05:09.000+02:00"},
      {"minus three half hours", kBerlin, u"07.03.09", u"00:30:00.000 ", false, -3, "2009-03-06T23:00:00.000+01:00"},
      // The shift moves the instant: 01:30 winter time plus one hour is 03:30 summer time.
      {"across the start of summer time", kBerlin, u"29.03.09", u"01:30:00.000 ", false, 2,
       "2009-03-29T03:30:00.000+02:00"},
      {"an offset of half an hour", kStJohns, u"01/15/21", u"09:00:00.000 am", true, 0, "2021-01-15T09:00:00.000-03:30"},
      {"a day past its month runs on", "UTC0", u"31.02.09", u"08:00:00.000 ", false, 0, "2009-03-03T08:00:00.000+00:00"},
  };
  for (const Case& c : cases) {
    SetZone(c.zone);
    const std::optional<EventInstant> instant = RowInstant(HostRow(c.date, c.time, c.monthFirst, c.timeDiff));
    ASSERT_TRUE(instant) << c.name;
    EXPECT_EQ(instant->text, c.expected) << c.name;
  }
  SetZone("UTC0");
}

TEST(RowInstant, OrdersByTheWorldsClockAndFailsForTextsThatDoNotRead) {
  SetZone(kBerlin);
  // 01:00 local in winter is 00:00 UTC.
  EXPECT_EQ(RowInstant(HostRow(u"01.01.70", u"01:00:00.250 ", false, 0))->utcMilliseconds, 250);
  EXPECT_FALSE(RowInstant(HostRow(u"13/01/09", u"10:00:00.000 am", true, 0)));
  EXPECT_FALSE(RowInstant(HostRow(u"", u"", true, 0)));
  EXPECT_EQ(InstantText(0), "1970-01-01T01:00:00.000+01:00");
  SetZone("UTC0");
}

// Seconds since 1970 that a wall clock's fields read as, whatever the zone.
std::int64_t Wall(int year, int month, int day, int hour, int minute, int second) {
  std::tm fields{};
  fields.tm_year = year - 1900;
  fields.tm_mon = month - 1;
  fields.tm_mday = day;
  fields.tm_hour = hour;
  fields.tm_min = minute;
  fields.tm_sec = second;
  return ::timegm(&fields);
}

std::time_t PlainMktime(std::int64_t wall) {
  const std::time_t seconds = static_cast<std::time_t>(wall);
  std::tm fields{};
  ::gmtime_r(&seconds, &fields);
  fields.tm_isdst = -1;
  return std::mktime(&fields);
}

std::string Fields(const std::tm& t) {
  return std::to_string(t.tm_year) + "-" + std::to_string(t.tm_mon) + "-" + std::to_string(t.tm_mday) + " " +
         std::to_string(t.tm_hour) + ":" + std::to_string(t.tm_min) + ":" + std::to_string(t.tm_sec) + " wday " +
         std::to_string(t.tm_wday) + " yday " + std::to_string(t.tm_yday) + " dst " + std::to_string(t.tm_isdst) +
         " off " + std::to_string(t.tm_gmtoff);
}

std::string LocalFields(std::time_t utc) {
  std::tm local{};
  ::localtime_r(&utc, &local);
  return Fields(local);
}

// The wall times of a day, every ten minutes, and a second either side of each full hour.
void AddDay(std::vector<std::int64_t>& walls, int year, int month, int day) {
  for (int minute = 0; minute < 24 * 60; minute += 10) {
    const std::int64_t wall = Wall(year, month, day, minute / 60, minute % 60, 0);
    walls.push_back(wall);
    if (minute % 60 == 0) {
      walls.push_back(wall - 1);
      walls.push_back(wall + 1);
    }
  }
}

TEST(CLocalZone, PlacesAndShowsEachMomentAsMktimeAndLocaltimeDoInTurn) {
  struct ZoneCase {
    const char* zone;
    int year;
    int springMonth, springDay;  // the days the zone's clocks change (none for a zone that never does)
    int autumnMonth, autumnDay;
  };
  const ZoneCase zones[] = {
      {kBerlin, 2024, 3, 31, 10, 27},
      {"UTC0", 2024, 3, 31, 10, 27},
      {kStJohns, 2021, 3, 14, 11, 7},
      {kLordHowe, 2024, 10, 6, 4, 7},
      {"IST-5:30", 2024, 3, 31, 10, 27},
  };
  for (const ZoneCase& z : zones) {
    SetZone(z.zone);
    std::vector<std::int64_t> walls;
    AddDay(walls, z.year, z.springMonth, z.springDay);
    AddDay(walls, z.year, z.autumnMonth, z.autumnDay);
    // Far from any change, and at the ends of the range a buffer's moments reach.
    for (const std::int64_t wall : {Wall(z.year, 1, 15, 12, 0, 0), Wall(z.year, 7, 1, 12, 0, 0), Wall(1970, 1, 1, 0, 0, 0),
                                    Wall(1969, 12, 31, 23, 59, 59), Wall(2089, 12, 31, 23, 59, 59)})
      walls.push_back(wall);
    // Then backwards, and changes of season between neighbours: a wall time passed twice is
    // placed by mktime from the guess the call before it left, plain or not.
    for (std::size_t i = walls.size(); i-- > 0;) walls.push_back(walls[i]);
    const std::int64_t summer = Wall(z.year, 7, 1, 12, 0, 0);
    const std::int64_t winter = Wall(z.year, 1, 15, 12, 0, 0);
    for (std::size_t i = 0, n = walls.size(); i < n; i += 7) {
      walls.push_back(i % 2 ? summer : winter);
      walls.push_back(walls[i]);
    }
    walls.push_back(Wall(z.year, z.autumnMonth, z.autumnDay, 3, 30, 0));
    walls.push_back(summer);

    const std::int64_t twice = Wall(z.year, z.autumnMonth, z.autumnDay, 2, 30, 0);
    PlainMktime(winter);
    std::vector<std::time_t> expected;
    for (const std::int64_t wall : walls) expected.push_back(PlainMktime(wall));
    const std::time_t expectedAfter = PlainMktime(twice);

    PlainMktime(winter);
    {
      CLocalZone zone;
      for (std::size_t i = 0; i < walls.size(); ++i) {
        const std::time_t placed = zone.Place(walls[i]);
        ASSERT_EQ(placed, expected[i]) << z.zone << ", wall " << walls[i] << ", #" << i;
        ASSERT_EQ(Fields(zone.Local(placed)), LocalFields(placed)) << z.zone << ", " << placed;
        // The world's seconds around each, as the time difference moves a moment.
        for (const std::time_t utc : {placed - 1800, placed + 3599})
          ASSERT_EQ(Fields(zone.Local(utc)), LocalFields(utc)) << z.zone << ", " << utc;
      }
    }
    // The zone leaves mktime's guess as the plain calls did.
    EXPECT_EQ(PlainMktime(twice), expectedAfter) << z.zone;
  }
  SetZone("UTC0");
}

TEST(FormatNdjson, WritesEachRowOnALineOfItsOwnWithSourceAndTimestamp) {
  SetZone("UTC0");
  EventRow row = HostRow(u"03/07/09", u"02:05:09.123 pm", true, 2);
  row.number = 1;
  row.count = u"2";
  row.time = u"03:05:09.123 pm";
  row.date = u"03/07/09";
  row.event = u"Pump \"A\"\r\nstarted";
  row.eventId = u"1A01";
  row.hex = u"1A01";
  row.source = "Orvo CX-240 (rack 0, slot 2)";
  EventRow unreadable = row;
  unreadable.hostDate = u"xx";
  EXPECT_EQ(FormatNdjson({row, unreadable}),
            "{\"source\":\"Orvo CX-240 (rack 0, slot 2)\",\"no\":1,\"count\":2,\"time\":\"03:05:09.123 pm\","
            "\"date\":\"03/07/09\",\"event\":\"Pump \\\"A\\\"\\r\\nstarted\",\"eventId\":\"1A01\",\"incoming\":null,"
            "\"internalError\":null,\"externalError\":null,\"stateText\":null,\"longText\":\"\",\"details\":\"\","
            "\"hex\":\"1A01\",\"timestamp\":\"2009-03-07T15:05:09.123+00:00\",\"conditionKey\":null,\"pairedWith\":null,"
            "\"status\":null}\n"
            "{\"source\":\"Orvo CX-240 (rack 0, slot 2)\",\"no\":1,\"count\":2,\"time\":\"03:05:09.123 pm\","
            "\"date\":\"03/07/09\",\"event\":\"Pump \\\"A\\\"\\r\\nstarted\",\"eventId\":\"1A01\",\"incoming\":null,"
            "\"internalError\":null,\"externalError\":null,\"stateText\":null,\"longText\":\"\",\"details\":\"\","
            "\"hex\":\"1A01\",\"timestamp\":null,\"conditionKey\":null,\"pairedWith\":null,\"status\":null}\n");
  EXPECT_EQ(FormatCsv({row}, SourceField::Written),
            "source,no,time,date,event,event_id,state,incoming,internal_error,external_error,timestamp\r\n"
            "\"Orvo CX-240 (rack 0, slot 2)\",1,03:05:09.123 pm,03/07/09,\"Pump \"\"A\"\"\r\nstarted\",1A01,,,,,"
            "2009-03-07T15:05:09.123+00:00\r\n");
}

}  // namespace
}  // namespace orvo::events
