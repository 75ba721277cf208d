/*
 * Turns a module's buffer entries into counts per stretch of time, alarms apart from the rest.
 * RateMoments reduces the entries to moments with an alarm flag; CountEventRates takes such
 * moments, lets ChooseRateInterval pick a width for their span, lays out the buckets and counts
 * into them. The choice and the layout both align through IntervalStart, so the number of buckets
 * weighed is the number built.
 */
#include "host/panel/event_rates.h"

#include <algorithm>
#include <optional>

#include "host/events/event_moment.h"
#include "host/events/event_row.h"

namespace orvo::panel {
namespace {

constexpr std::int64_t kMinute = 60'000;
constexpr std::int64_t kHour = 60 * kMinute;

// The start of the interval holding `at`; moments before 1970 round down too.
std::int64_t IntervalStart(std::int64_t at, std::int64_t interval) {
  // The remainder takes the sign of `at`: for -1 and one minute it is -1, raised to 59999, which
  // gives the start -60000 rather than 0.
  const std::int64_t rest = at % interval;
  return at - (rest < 0 ? rest + interval : rest);
}

}  // namespace

const std::vector<std::int64_t>& RateIntervals() {
  static const std::vector<std::int64_t> intervals{kMinute,     2 * kMinute, 5 * kMinute, 10 * kMinute,
                                                   15 * kMinute, 30 * kMinute, kHour,       2 * kHour,
                                                   3 * kHour,    6 * kHour,    12 * kHour,  24 * kHour};
  return intervals;
}

std::int64_t ChooseRateInterval(std::int64_t first, std::int64_t last, int mostBuckets) {
  for (const std::int64_t interval : RateIntervals()) {
    // Counts the clock intervals touched, not the elapsed time: 59000 and 61000 are two seconds
    // apart but fall into two one-minute buckets.
    const std::int64_t buckets = (IntervalStart(last, interval) - IntervalStart(first, interval)) / interval + 1;
    if (buckets <= std::max(mostBuckets, 1)) return interval;
  }
  // Here even the longest interval needs more than `mostBuckets`, so callers can get more buckets
  // than they asked for.
  return RateIntervals().back();
}

std::vector<RateMoment> RateMoments(const host::ModuleData& data) {
  std::vector<RateMoment> moments;
  moments.reserve(data.entries.size());
  for (const host::ModuleEntry& entry : data.entries) {
    const std::optional<events::EventState> state = events::ReadEventState(entry.hex);
    if (state && !state->incoming) continue;
    moments.push_back(
        RateMoment{events::MomentMilliseconds(entry.timestamp), state && (state->internalError || state->externalError)});
  }
  return moments;
}

EventRates CountEventRates(const std::vector<RateMoment>& counted, int mostBuckets) {
  EventRates rates;
  if (counted.empty()) return rates;
  // The moments need not be in time order, so both ends of the span are searched for.
  const auto [lowest, highest] = std::minmax_element(
      counted.begin(), counted.end(), [](const RateMoment& a, const RateMoment& b) { return a.at < b.at; });
  rates.interval = ChooseRateInterval(lowest->at, highest->at, mostBuckets);
  const std::int64_t origin = IntervalStart(lowest->at, rates.interval);
  const std::int64_t count = (IntervalStart(highest->at, rates.interval) - origin) / rates.interval + 1;
  rates.buckets.resize(static_cast<std::size_t>(count));
  for (std::size_t index = 0; index < rates.buckets.size(); ++index) {
    rates.buckets[index].start = origin + static_cast<std::int64_t>(index) * rates.interval;
    rates.buckets[index].end = rates.buckets[index].start + rates.interval;
  }
  for (const RateMoment& one : counted) {
    // The origin is aligned at or below the lowest moment, so the index is never negative and the
    // highest moment lands in the last bucket.
    RateBucket& bucket = rates.buckets[static_cast<std::size_t>((one.at - origin) / rates.interval)];
    ++(one.alarm ? bucket.alarms : bucket.others);
  }
  for (const RateBucket& bucket : rates.buckets) rates.mostInOne = std::max(rates.mostInOne, bucket.Total());
  return rates;
}

}  // namespace orvo::panel
