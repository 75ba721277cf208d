#pragma once
#include <cstdint>
#include <string_view>

#include "platform/text/expected.h"

namespace orvo::events {

// The moments a text on the command line covers, first and last, in milliseconds as
// MomentMilliseconds counts them (local calendar time, no zone).
struct MomentRange {
  std::int64_t first = 0;
  std::int64_t last = 0;
};

// The moments a person names as journalctl and its friends take them:
//   YYYY-MM-DD                   the whole day
//   YYYY-MM-DDThh                the whole hour (a blank may stand for the T, here and below)
//   YYYY-MM-DDThh:mm[:ss[.mmm]]  the whole minute, second or millisecond
//   today, yesterday             the whole day, in the local time zone
//   -N UNIT                      the moment N units before now, UNIT one of s, sec, min, h, d, w
//                                (-2h, -30min, -7d)
// Every field has all its digits and no sign, and a date is a day of the calendar. `now` is the
// current local moment, as LocalNowMilliseconds gives it.
platform::CExpected<MomentRange> ParseMomentRange(std::string_view text, std::int64_t now);

// The current moment in the local time zone (TZ), in milliseconds as MomentMilliseconds counts.
std::int64_t LocalNowMilliseconds();

}  // namespace orvo::events
