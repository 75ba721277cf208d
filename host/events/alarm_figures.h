#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "host/events/condition_key.h"
#include "host/events/event_conditions.h"
#include "host/events/source_conditions.h"

namespace orvo::events {

// Which incoming entries count as alarms: those with the internal or external error flag, or all.
enum class AlarmSelection { Errors, Incoming };

struct AlarmFigureOptions {
  AlarmSelection alarms = AlarmSelection::Errors;
  std::int64_t fleetingMs = 1000;  // a closed interval shorter than this is fleeting
};

// A flood: from an interval of more than 10 alarms up to the last interval before the first later
// one with fewer than 5. Moments in milliseconds; `end` is where its last interval ends.
struct AlarmFlood {
  std::int64_t start = 0;
  std::int64_t end = 0;
  std::size_t alarms = 0;
  std::size_t peak10Min = 0;
};

// The alarms of one source: a condition's key, or a single event's own ID. `event` is the short
// text of its first alarm.
struct AlarmSource {
  std::string source;  // the buffer it came from among several; "" for a buffer read alone
  ConditionKey key;
  std::u16string event;
  std::size_t alarms = 0;
  std::size_t max60s = 0;  // the most alarms within any 60 seconds
  double sharePct = 0;     // of all alarms
};

// An interval opened by an alarm, as the lists of fleeting, stale and standing ones give it.
struct AlarmInterval {
  std::string source;  // as AlarmSource::source
  ConditionKey key;
  int incomingNo = 0;
  std::optional<int> outgoingNo;
  std::int64_t durationMs = 0;
};

// The alarm-management figures of a buffer. Every figure that needs an alarm is unset, and every
// list empty, when there are none; the averages are unset when the first and the last alarm
// share one moment.
struct AlarmFigures {
  AlarmFigureOptions options;  // as they were collected
  std::size_t alarms = 0;
  std::optional<std::int64_t> first;  // the first and the last alarm's moments
  std::optional<std::int64_t> last;
  std::optional<double> spanMinutes;
  std::optional<double> averagePer10Min;
  std::optional<double> averagePerHour;
  std::optional<double> averagePerDay;
  // Fixed 10-minute intervals aligned to the clock, from the one holding the first alarm to the
  // one holding the last.
  std::optional<std::size_t> intervals;
  std::optional<std::size_t> peak10Min;
  std::optional<double> intervalsOver10Pct;   // share of intervals with more than 10 alarms
  std::optional<std::size_t> peakSliding10Min;  // the most in any [t, t + 10 min) starting at an alarm
  std::vector<AlarmFlood> floods;
  std::optional<double> timeInFloodPct;  // the floods' intervals over all intervals
  std::vector<AlarmSource> chattering;   // 3 or more alarms within 60 s; most within 60 s first
  std::vector<AlarmInterval> fleeting;   // closed, shorter than options.fleetingMs; oldest first
  std::vector<AlarmInterval> stale;      // closed or active, longer than 24 hours
  std::vector<AlarmInterval> standing;   // active
  std::vector<AlarmSource> top;          // the ten with most alarms, ties by key
  std::optional<double> top10SharePct;
  std::size_t unreadableMoments = 0;  // alarms left out because their time and date did not read
};

// The figures over the alarms among the entries whose rows pass (by No.): the incoming entries,
// with an error flag unless `options` counts every incoming one.
AlarmFigures CollectAlarmFigures(const BufferConditions& conditions, std::span<const int> passingNumbers,
                                 const AlarmFigureOptions& options);

// The figures over the alarms of several buffers together, each paired on its own. The moments
// are the controllers' own, never shifted, as for one buffer. An alarm's source, as chattering and
// the top ten count them, is its buffer's source with its key: the same event of two controllers
// is two sources; equal counts stand by source name, then by key.
AlarmFigures CollectAlarmFigures(std::span<const SourceConditions> sources, const AlarmFigureOptions& options);

}  // namespace orvo::events
