#include "host/events/event_instant.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "host/events/event_formats.h"

namespace orvo::events {
namespace {

// Zones written as rules, so that no zone database is needed to run them.
constexpr const char* kBerlin = "CET-1CEST,M3.5.0,M10.5.0/3";
constexpr const char* kStJohns = "NST3:30NDT,M3.2.0,M11.1.0";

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
