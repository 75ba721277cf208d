#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "host/module_data.h"

namespace orvo::panel {

// The incoming events of one interval of the clock: those that carry the internal or external
// error flag (the alarms) and the others. Entries too short for a state line count as others;
// outgoing entries end a condition and are not counted.
struct RateBucket {
  std::int64_t start = 0;  // milliseconds, as events::MomentMilliseconds counts them
  std::int64_t end = 0;    // the start of the next interval
  std::size_t alarms = 0;
  std::size_t others = 0;

  std::size_t Total() const { return alarms + others; }
  bool operator==(const RateBucket&) const = default;
};

struct EventRates {
  std::int64_t interval = 0;
  // Every interval from the one holding the first counted entry to the one holding the last,
  // empty ones included; none without counted entries.
  std::vector<RateBucket> buckets;
  std::size_t mostInOne = 0;
};

// The intervals a rates strip chooses from, shortest first: 1 minute to 1 day.
const std::vector<std::int64_t>& RateIntervals();

// The shortest interval that covers [first, last] in at most `mostBuckets` intervals aligned to
// the clock (to whole minutes, hours, midnight), else the longest.
std::int64_t ChooseRateInterval(std::int64_t first, std::int64_t last, int mostBuckets);

// A counted entry: its moment (controller time, as the host gave it) and whether it is an alarm.
struct RateMoment {
  std::int64_t at = 0;
  bool alarm = false;
};
// The buffer's counted entries, in buffer order.
std::vector<RateMoment> RateMoments(const host::ModuleData& data);

// The moments counted per interval, the interval chosen to fit `mostBuckets`.
EventRates CountEventRates(const std::vector<RateMoment>& moments, int mostBuckets);

}  // namespace orvo::panel
