/*
 * Checks how a typed moment becomes a range of milliseconds, and how the local clock is read as
 * such a count. ParseMomentRange gets "now" as an argument, so the tests pass a fixed one and
 * relative forms give fixed results. LocalNowMilliseconds reads the real clock, so its test
 * changes the process's time zone and must put it back.
 */
#include "host/events/moment_range.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <utility>

#include "host/events/event_moment.h"

namespace orvo::events {
namespace {

// The text must be written in full down to three digits of milliseconds, since the last number is
// taken as it stands: ".500" is 500, but ".5" would be 5.
std::int64_t At(const char* text) {
  int y, mo, d, h, mi, s, ms;
  std::sscanf(text, "%d-%d-%dT%d:%d:%d.%d", &y, &mo, &d, &h, &mi, &s, &ms);
  return MomentMilliseconds({y, mo, d, h, mi, s, ms});
}

// A fixed "now", so that relative forms do not depend on the clock.
const std::int64_t kNow = At("2024-05-02T14:30:15.500");

// Both ends belong to the range, so an hour ends at 59:59.999. A relative form keeps the time of
// day to the millisecond and gives a single moment: 14:30:15.500 less 2h is 12:30:15.500, first
// and last alike.
TEST(ParseMomentRange, CoversTheWholeUnitGiven) {
  struct Case {
    const char* text;
    const char* first;
    const char* last;
  };
  const Case cases[] = {
      {"2024-05-02", "2024-05-02T00:00:00.000", "2024-05-02T23:59:59.999"},
      {"2024-05-02T14", "2024-05-02T14:00:00.000", "2024-05-02T14:59:59.999"},
      {"2024-05-02 14", "2024-05-02T14:00:00.000", "2024-05-02T14:59:59.999"},
      {"2024-05-02T14:05", "2024-05-02T14:05:00.000", "2024-05-02T14:05:59.999"},
      {"2024-05-02 14:05:09", "2024-05-02T14:05:09.000", "2024-05-02T14:05:09.999"},
      {"2024-05-02T14:05:09.123", "2024-05-02T14:05:09.123", "2024-05-02T14:05:09.123"},
      {"2024-02-29", "2024-02-29T00:00:00.000", "2024-02-29T23:59:59.999"},
      {"today", "2024-05-02T00:00:00.000", "2024-05-02T23:59:59.999"},
      {"yesterday", "2024-05-01T00:00:00.000", "2024-05-01T23:59:59.999"},
      {"-2h", "2024-05-02T12:30:15.500", "2024-05-02T12:30:15.500"},
      {"-30min", "2024-05-02T14:00:15.500", "2024-05-02T14:00:15.500"},
      {"-7d", "2024-04-25T14:30:15.500", "2024-04-25T14:30:15.500"},
      {"-1w", "2024-04-25T14:30:15.500", "2024-04-25T14:30:15.500"},
      {"-15s", "2024-05-02T14:30:00.500", "2024-05-02T14:30:00.500"},
      {"-15sec", "2024-05-02T14:30:00.500", "2024-05-02T14:30:00.500"},
  };
  for (const Case& c : cases) {
    const auto range = ParseMomentRange(c.text, kNow);
    ASSERT_TRUE(range) << c.text << ": " << range.Error();
    EXPECT_EQ(range->first, At(c.first)) << c.text;
    EXPECT_EQ(range->last, At(c.last)) << c.text;
  }
}

TEST(ParseMomentRange, RefusesSignsAndImpossibleDates) {
  // Signs and blanks inside a field are refused although common number readers such as sscanf
  // accept them. Fields have fixed widths, words are case-sensitive, and a relative form needs a
  // count and a known unit; the last count does not fit in 32 bits.
  for (const char* bad :
       {"2024-05-02T12:-1", "2024-05-02T-1:00", "-001-01-01", "+2024-05-02", "2024-05-02T+1", "2024-05-02T1 :00",
        "2024-02-30", "2023-02-29", "2024-04-31", "2024-13-01", "2024-00-10", "2024-05-00", "2024-05-02T24",
        "2024-05-02T12:60", "2024-05-02T12:00:60", "2024-05-02T12:00:00.12", "2024-3-7", "2024-05-02X14",
        "2024-05-02T14:05 ", "tomorrow", "Today", "-2", "-h", "-2 h", "-2hours", "--2h", "-+2h", "-9999999999d", ""})
    EXPECT_FALSE(ParseMomentRange(bad, kNow)) << bad;
}

TEST(ParseMomentRange, SaysWhichFormsItTakes) {
  EXPECT_EQ(ParseMomentRange("2024-02-30", kNow).Error(),
            "'2024-02-30' is not a moment of the form YYYY-MM-DD[Thh[:mm[:ss[.mmm]]]], today, yesterday or -N "
            "followed by s, min, h, d or w (-2h)");
}

TEST(LocalNowMilliseconds, IsTheWallClockOfTheZoneTzNames) {
  const char* saved = std::getenv("TZ");
  // Copied before the first setenv, which may invalidate the pointer getenv returned.
  const std::string previous = saved ? saved : "";
  auto epochNow = [] {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
  };
  // In POSIX notation UTC-3 lies three hours east of Greenwich.
  for (const auto& [zone, offset] : {std::pair{"UTC", std::int64_t{0}}, std::pair{"UTC-3", std::int64_t{3 * 3'600'000}}}) {
    setenv("TZ", zone, 1);
    // Makes the C library take up the changed TZ.
    tzset();
    const std::int64_t before = epochNow();
    const std::int64_t local = LocalNowMilliseconds();
    const std::int64_t after = epochNow();
    // The two epoch readings bracket the local one, with a second of slack on either side. For
    // UTC-3, noon UTC reads as 15:00, so 10,800,000 ms come off first. EXPECT lets the test go on
    // to restore TZ after a failure.
    EXPECT_GE(local - offset, before - 1000) << zone;
    EXPECT_LE(local - offset, after + 1000) << zone;
  }
  // A TZ that was not set is removed again, because an empty value is not the same as none.
  if (saved)
    setenv("TZ", previous.c_str(), 1);
  else
    unsetenv("TZ");
  tzset();
}

}  // namespace
}  // namespace orvo::events
