/*
 * Counts the alarms in one or more event buffers and derives rates, peaks, floods, the busiest and
 * the chattering sources, and the fleeting, stale and standing intervals. Both public functions
 * wrap their input as parts for CollectParts, which picks the alarms of all parts and sorts them
 * into one timeline. The interval and source figures need that order and at least one alarm.
 * Condition intervals are matched through a list of flags for each part instead, which marks the
 * entries that counted as alarms.
 */
#include "host/events/alarm_figures.h"

#include <algorithm>
#include <map>
#include <utility>

#include "host/events/event_filter.h"

namespace orvo::events {
namespace {

constexpr std::int64_t kMinuteMs = 60'000;
constexpr std::int64_t kTenMinutesMs = 10 * kMinuteMs;
constexpr std::int64_t kHourMs = 60 * kMinuteMs;
constexpr std::int64_t kDayMs = 24 * kHourMs;
constexpr std::int64_t kChatterWindowMs = kMinuteMs;
constexpr std::int64_t kStaleMs = kDayMs;
// A flood begins with 11 alarms in an interval but goes on while the next ones hold at least 5.
// The lower second limit keeps a flood from falling apart when the load dips for a while.
constexpr std::size_t kFloodBeginsAbove = 10;
constexpr std::size_t kFloodGoesOnFrom = 5;
constexpr std::size_t kIntervalLoadAbove = 10;
constexpr std::size_t kChatteringAlarms = 3;
constexpr std::size_t kTopSources = 10;

struct Alarm {
  std::int64_t moment = 0;
  std::size_t part = 0;  // which buffer among those counted together
  std::size_t entry = 0;
};

// The buffers counted together, each with the Nos. of its rows that pass, its entries as they are.
struct CountedPart {
  // The members refer to the caller's data, which must outlive the part.
  const std::string& source;
  const BufferConditions& conditions;
  std::span<const int> passingNumbers;
};

// The 10-minute interval a moment falls in, counted from 1970-01-01 00:00, so that interval
// boundaries fall on hh:00, hh:10, ...
std::int64_t IntervalOf(std::int64_t moment) {
  // Division rounds towards zero, so moments before 1970 need the shift to round down: -1 gives
  // -600,000 / 600,000 = -1. Without it the ten minutes on either side of zero would share
  // interval 0.
  return moment >= 0 ? moment / kTenMinutesMs : (moment - kTenMinutesMs + 1) / kTenMinutesMs;
}

// The most moments of a sorted list within any [t, t + window) that starts at one of them.
std::size_t MostWithin(std::span<const std::int64_t> moments, std::int64_t window) {
  // `end` never moves back, since a later start cannot end its window earlier, so one pass is
  // enough. For 0, 20,000, 59,999 and 60,000 with a window of 60,000 the result is 3: the last
  // moment is just outside the first window.
  std::size_t most = 0;
  std::size_t end = 0;
  for (std::size_t begin = 0; begin < moments.size(); ++begin) {
    while (end < moments.size() && moments[end] < moments[begin] + window) ++end;
    most = std::max(most, end - begin);
  }
  return most;
}

// `whole` must not be 0; the callers pass a number of alarms or intervals that is at least 1.
double Percent(std::size_t part, std::size_t whole) {
  return 100.0 * static_cast<double>(part) / static_cast<double>(whole);
}

// A source's identity: a condition's key, a single event's own ID.
ConditionKey SourceOf(const EntryCondition& entry) {
  if (entry.condition) return *entry.key;
  return ConditionKey{entry.eventId, EventIdValue(entry.eventId).value_or(0)};
}

struct IntervalCount {
  std::int64_t interval = 0;
  std::size_t alarms = 0;
};

void CollectIntervalFigures(const std::vector<Alarm>& alarms, AlarmFigures& figures) {
  std::vector<IntervalCount> counts;  // only the intervals that hold alarms, in order
  for (const Alarm& alarm : alarms) {
    const std::int64_t interval = IntervalOf(alarm.moment);
    // The alarms are sorted, so those of one interval follow each other and comparing with the
    // last count is enough.
    if (counts.empty() || counts.back().interval != interval) counts.push_back({interval, 0});
    ++counts.back().alarms;
  }
  // Counts the empty intervals in between as well: alarms in intervals 100 and 105 only make a
  // total of 6. The percentages below are shares of this whole range.
  const auto total = static_cast<std::size_t>(counts.back().interval - counts.front().interval + 1);
  figures.intervals = total;
  std::size_t peak = 0;
  std::size_t over = 0;
  for (const IntervalCount& count : counts) {
    peak = std::max(peak, count.alarms);
    over += count.alarms > kIntervalLoadAbove;
  }
  figures.peak10Min = peak;
  figures.intervalsOver10Pct = Percent(over, total);

  // An interval missing from `counts` holds no alarm, and so ends a flood as any below 5 does.
  std::size_t floodIntervals = 0;
  std::optional<AlarmFlood> flood;
  std::int64_t floodFirst = 0;
  std::int64_t floodLast = 0;
  auto finish = [&] {
    // The end is exclusive, the start of the interval after the last: a flood whose last interval
    // is 7 ends at 4,800,000.
    flood->end = (floodLast + 1) * kTenMinutesMs;
    floodIntervals += static_cast<std::size_t>(floodLast - floodFirst + 1);
    figures.floods.push_back(*flood);
    flood.reset();
  };
  for (const IntervalCount& count : counts) {
    // Counts of 12, 6, 4 and 11 in a row give two floods: the first has 18 alarms and a peak of
    // 12, the 4 ends it, and the 11 begins another. An interval that ends a flood because of a gap
    // goes on to the test below and may begin the next one itself.
    if (flood && (count.interval != floodLast + 1 || count.alarms < kFloodGoesOnFrom)) finish();
    if (flood) {
      flood->alarms += count.alarms;
      flood->peak10Min = std::max(flood->peak10Min, count.alarms);
      floodLast = count.interval;
    } else if (count.alarms > kFloodBeginsAbove) {
      flood = AlarmFlood{count.interval * kTenMinutesMs, 0, count.alarms, count.alarms};
      floodFirst = floodLast = count.interval;
    }
  }
  // A flood that lasts to the final interval has nothing after it to end it.
  if (flood) finish();
  figures.timeInFloodPct = Percent(floodIntervals, total);
}

void CollectSources(std::span<const CountedPart> parts, const std::vector<Alarm>& alarms, AlarmFigures& figures) {
  struct Source {
    std::u16string event;
    std::vector<std::int64_t> moments;
  };
  // The buffer's name is part of the identity, so the same event in two differently named buffers
  // counts as two sources.
  std::map<std::pair<std::string, ConditionKey>, Source> sources;
  for (const Alarm& alarm : alarms) {
    const CountedPart& part = parts[alarm.part];
    const EntryCondition& entry = part.conditions.entries[alarm.entry];
    Source& source = sources[{part.source, SourceOf(entry)}];
    // The event text shown is that of the source's earliest alarm.
    if (source.moments.empty()) source.event = entry.event;
    source.moments.push_back(alarm.moment);
  }
  std::vector<AlarmSource> all;
  for (const auto& [identity, source] : sources)
    all.push_back({identity.first, identity.second, source.event, source.moments.size(),
                   MostWithin(source.moments, kChatterWindowMs),
                   Percent(source.moments.size(), alarms.size())});
  for (const AlarmSource& source : all)
    if (source.max60s >= kChatteringAlarms) figures.chattering.push_back(source);
  // Sources stand in order of source name and key already, so the stable sorts leave equal ones by key.
  std::stable_sort(figures.chattering.begin(), figures.chattering.end(),
                   [](const AlarmSource& a, const AlarmSource& b) {
                     return a.max60s != b.max60s ? a.max60s > b.max60s : a.alarms > b.alarms;
                   });
  std::stable_sort(all.begin(), all.end(),
                   [](const AlarmSource& a, const AlarmSource& b) { return a.alarms > b.alarms; });
  // Cut only after sorting, and after the chattering sources were picked from the full list.
  all.resize(std::min(all.size(), kTopSources));
  std::size_t topAlarms = 0;
  for (const AlarmSource& source : all) topAlarms += source.alarms;
  figures.top = std::move(all);
  figures.top10SharePct = Percent(topAlarms, alarms.size());
}

void CollectIntervals(const CountedPart& part, const std::vector<bool>& isAlarm, AlarmFigures& figures) {
  for (const ConditionInterval& interval : part.conditions.intervals) {
    // Nos. count from 1 and the flags from 0. An interval whose incoming entry is absent or did
    // not count as an alarm is left out.
    if (!interval.incomingNo || !isAlarm[static_cast<std::size_t>(*interval.incomingNo - 1)]) continue;
    const AlarmInterval listed{part.source, interval.key, *interval.incomingNo, interval.outgoingNo,
                               *interval.durationMs};
    // Only a closed interval can be fleeting, as an active one may still last. The lists can
    // overlap: an alarm active for 25 hours is both stale and standing.
    if (interval.status == ConditionStatus::Closed && listed.durationMs < figures.options.fleetingMs)
      figures.fleeting.push_back(listed);
    if (listed.durationMs > kStaleMs) figures.stale.push_back(listed);
    if (interval.status == ConditionStatus::Active) figures.standing.push_back(listed);
  }
}

AlarmFigures CollectParts(std::span<const CountedPart> parts, const AlarmFigureOptions& options) {
  AlarmFigures figures;
  figures.options = options;
  std::vector<std::vector<bool>> isAlarm;
  std::vector<Alarm> alarms;
  for (std::size_t p = 0; p < parts.size(); ++p) {
    const BufferConditions& conditions = parts[p].conditions;
    const std::vector<bool> passing = PassingEntries(conditions, parts[p].passingNumbers);
    std::vector<bool>& alarmOfPart = isAlarm.emplace_back(conditions.entries.size(), false);
    for (std::size_t i = 0; i < conditions.entries.size(); ++i) {
      const EntryCondition& entry = conditions.entries[i];
      if (!passing[i] || !entry.incoming || (options.alarms == AlarmSelection::Errors && !entry.error)) continue;
      // Checked after the selection, so this counts only entries that would have been alarms. They
      // are in none of the other figures.
      if (!entry.moment) {
        ++figures.unreadableMoments;
        continue;
      }
      alarmOfPart[i] = true;
      alarms.push_back({*entry.moment, p, i});
    }
  }
  figures.alarms = alarms.size();
  // The steps below read the first and last alarm and divide by the number of alarms.
  if (alarms.empty()) return figures;
  std::stable_sort(alarms.begin(), alarms.end(), [](const Alarm& a, const Alarm& b) { return a.moment < b.moment; });

  figures.first = alarms.front().moment;
  figures.last = alarms.back().moment;
  const std::int64_t span = *figures.last - *figures.first;
  figures.spanMinutes = static_cast<double>(span) / kMinuteMs;
  // With all alarms at one moment there is no time to average over, and the averages stay unset.
  // Otherwise 30 alarms over 60 minutes give 5 per 10 minutes, 30 per hour and 720 per day.
  if (span > 0) {
    const auto count = static_cast<double>(alarms.size());
    figures.averagePer10Min = count * kTenMinutesMs / static_cast<double>(span);
    figures.averagePerHour = count * kHourMs / static_cast<double>(span);
    figures.averagePerDay = count * kDayMs / static_cast<double>(span);
  }
  std::vector<std::int64_t> moments;
  moments.reserve(alarms.size());
  for (const Alarm& alarm : alarms) moments.push_back(alarm.moment);
  // Not tied to the clock, unlike peak10Min: 6 alarms at 09:58 and 6 at 10:02 make 12 here but 6
  // there.
  figures.peakSliding10Min = MostWithin(moments, kTenMinutesMs);
  CollectIntervalFigures(alarms, figures);
  CollectSources(parts, alarms, figures);
  for (std::size_t p = 0; p < parts.size(); ++p) CollectIntervals(parts[p], isAlarm[p], figures);
  return figures;
}

}  // namespace

AlarmFigures CollectAlarmFigures(const BufferConditions& conditions, std::span<const int> passingNumbers,
                                 const AlarmFigureOptions& options) {
  // A named variable, because the part keeps a reference to it during the call.
  const std::string alone;
  const CountedPart part{alone, conditions, passingNumbers};
  return CollectParts(std::span(&part, 1), options);
}

AlarmFigures CollectAlarmFigures(std::span<const SourceConditions> sources, const AlarmFigureOptions& options) {
  std::vector<CountedPart> parts;
  parts.reserve(sources.size());
  for (const SourceConditions& source : sources)
    parts.push_back({source.source, source.conditions, source.passingNumbers});
  return CollectParts(parts, options);
}

}  // namespace orvo::events
