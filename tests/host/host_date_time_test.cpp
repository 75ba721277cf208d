/*
 * Checks the date and time texts that the host forms from a timestamp in the style of a given
 * language.
 */
#include "host/host_date_time.h"

#include <gtest/gtest.h>

namespace orvo::host {
namespace {

struct DateTimeCase {
  EntryTimestamp timestamp;
  std::u16string language;
  std::u16string date;
  std::u16string time;
};

// ENGLISH puts the month first and uses a 12-hour clock: hour 14 becomes 02 pm, hour 0 becomes 12
// am and hour 12 stays 12 pm. Other names, even an empty one, get day.month.year and 24 hours.
// Years keep two digits, so 2000 gives 00, and milliseconds are padded to three, so 7 gives 007.
TEST(HostDateTimeTest, FormsByLanguage) {
  const DateTimeCase cases[] = {
      {{2009, 3, 7, 14, 5, 9, 123}, u"ENGLISH", u"03/07/09", u"02:05:09.123 pm"},
      {{2009, 3, 7, 14, 5, 9, 123}, u"GERMAN", u"07.03.09", u"14:05:09.123"},
      {{2009, 3, 8, 0, 30, 0, 0}, u"ENGLISH", u"03/08/09", u"12:30:00.000 am"},
      {{2009, 3, 8, 0, 30, 0, 0}, u"GERMAN", u"08.03.09", u"00:30:00.000"},
      {{2009, 3, 8, 12, 0, 0, 0}, u"ENGLISH", u"03/08/09", u"12:00:00.000 pm"},
      {{2009, 3, 8, 11, 59, 59, 999}, u"ENGLISH", u"03/08/09", u"11:59:59.999 am"},
      {{2009, 12, 31, 23, 59, 59, 7}, u"ENGLISH", u"12/31/09", u"11:59:59.007 pm"},
      {{2000, 1, 2, 1, 2, 3, 4}, u"JAPANESE", u"02.01.00", u"01:02:03.004"},
      // Only the exact name selects the English form.
      {{2009, 3, 7, 14, 5, 9, 123}, u"english", u"07.03.09", u"14:05:09.123"},
      {{1999, 11, 5, 9, 0, 0, 0}, u"", u"05.11.99", u"09:00:00.000"},
  };
  for (const DateTimeCase& c : cases) {
    EXPECT_EQ(FormatHostDate(c.timestamp, c.language), c.date);
    EXPECT_EQ(FormatHostTime(c.timestamp, c.language), c.time);
  }
}

}  // namespace
}  // namespace orvo::host
