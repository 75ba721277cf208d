#include "host/module_data_scenario.h"

#include <algorithm>

namespace orvo::host {
namespace {

constexpr std::int64_t kSecond = 1000;
constexpr std::int64_t kMinute = 60 * kSecond;
constexpr std::int64_t kHour = 60 * kMinute;

// The kinds the story is told with: a battery that went low before the buffer begins, a module
// fault still standing at its end and the remote station that chatters.
constexpr std::uint32_t kOrphanedKind = 0x5920;
constexpr std::uint32_t kStandingKind = 0xE9200011;
constexpr std::uint32_t kChatteringKind = 0xA9100003;

constexpr std::size_t kFloodAlarms = 60;
constexpr std::int64_t kFloodEvery = 30 * kSecond;  // about 20 alarms in each 10-minute interval
constexpr int kChatterCycles = 8;
constexpr std::int64_t kChatterEvery = 6 * kSecond;

// The state byte's error flags, bit 2 internal and bit 3 external, on the incoming ID.
bool IsAlarm(const EventKind& kind) {
  const std::uint32_t stateByte = kind.id >> ((kind.digits - 2) * 4);
  return (stateByte & 0x0C) != 0;
}

std::size_t KindOf(std::span<const EventKind> vocabulary, std::uint32_t id) {
  for (std::size_t i = 0; i < vocabulary.size(); ++i)
    if (vocabulary[i].id == id) return i;
  return 0;
}

// How long a condition stands: mostly seconds to an hour, sometimes hours, now and then longer
// than the day after which a review calls it stale.
std::int64_t Duration(CSeededRandom& random) {
  const std::uint64_t draw = random.Below(100);
  if (draw < 30) return random.Between(2 * kSecond, kMinute);
  if (draw < 80) return random.Between(kMinute, kHour);
  if (draw < 96) return random.Between(kHour, 8 * kHour);
  return random.Between(25 * kHour, 40 * kHour);
}

class CPlanner {
 public:
  CPlanner(std::span<const EventKind> kinds, CSeededRandom& draws) : vocabulary(kinds), random(draws) {
    for (std::size_t i = 0; i < vocabulary.size(); ++i)
      if (IsAlarm(vocabulary[i])) alarmKinds.push_back(i);
  }

  // An event of any kind at `at`; one that comes and goes also goes after a while, and one in ten
  // comes again while it stands.
  void Background(std::int64_t at) {
    const std::size_t kind = random.Below(vocabulary.size());
    Occurrence(kind, at, random.Below(10) == 0);
  }

  // Alarms of many kinds, one every half minute or so.
  void Flood(std::int64_t at) {
    for (std::size_t i = 0; i < kFloodAlarms; ++i) {
      const std::size_t kind = alarmKinds[random.Below(alarmKinds.size())];
      Occurrence(kind, at + static_cast<std::int64_t>(i) * kFloodEvery + random.Between(0, 20 * kSecond), false);
    }
  }

  // A station lost and back again and again, each time for under a second.
  void Chatter(std::int64_t at) {
    const std::size_t kind = KindOf(vocabulary, kChatteringKind);
    for (int cycle = 0; cycle < kChatterCycles; ++cycle) {
      const std::int64_t lost = at + cycle * kChatterEvery + random.Between(0, 2 * kSecond);
      planned.push_back({kind, true, lost});
      planned.push_back({kind, false, lost + random.Between(200, 900)});
    }
  }

  std::vector<PlannedEntry>& Planned() { return planned; }

 private:
  void Occurrence(std::size_t kind, std::int64_t at, bool repeated) {
    planned.push_back({kind, true, at});
    if (!vocabulary[kind].comesAndGoes) return;
    const std::int64_t duration = Duration(random);
    if (repeated) planned.push_back({kind, true, at + duration / 2});
    planned.push_back({kind, false, at + duration});
  }

  std::span<const EventKind> vocabulary;
  CSeededRandom& random;
  std::vector<std::size_t> alarmKinds;
  std::vector<PlannedEntry> planned;
};

}  // namespace

std::vector<PlannedEntry> PlanRealisticBuffer(std::size_t count, std::int64_t start,
                                              std::span<const EventKind> vocabulary, CSeededRandom& random) {
  if (count == 0) return {};
  std::vector<PlannedEntry> entries{{KindOf(vocabulary, kOrphanedKind), false, start}};
  if (count == 1) return entries;

  const std::size_t middle = count - 2;
  CPlanner planner(vocabulary, random);
  std::int64_t at = start + random.Between(kMinute, 10 * kMinute);
  bool flooded = false;
  bool chattered = false;
  while (planner.Planned().size() < middle) {
    const std::size_t planned = planner.Planned().size();
    if (!flooded && planned >= middle * 2 / 5) {
      planner.Flood(at);
      at += static_cast<std::int64_t>(kFloodAlarms) * kFloodEvery + 30 * kMinute;
      flooded = true;
    } else if (!chattered && planned >= middle * 7 / 10) {
      planner.Chatter(at);
      at += kChatterCycles * kChatterEvery + 30 * kMinute;
      chattered = true;
    } else {
      planner.Background(at);
      at += random.Between(2 * kMinute, 3 * kHour);
    }
  }
  // The buffer is read once it holds `count` entries: what was planned for later has not yet
  // happened, so a condition whose outgoing entry falls later is still standing.
  std::vector<PlannedEntry>& planned = planner.Planned();
  std::stable_sort(planned.begin(), planned.end(),
                   [](const PlannedEntry& a, const PlannedEntry& b) { return a.moment < b.moment; });
  planned.resize(middle);
  entries.insert(entries.end(), planned.begin(), planned.end());
  const std::int64_t last = entries.back().moment;
  entries.push_back({KindOf(vocabulary, kStandingKind), true, last + random.Between(kMinute, 10 * kMinute)});
  return entries;
}

}  // namespace orvo::host
