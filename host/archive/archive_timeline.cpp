/*
 * Puts rows that arrive by stored instant into the order of the instants read now, within bounded
 * delay. Take filters a row and holds it, EndBatch settles the rows that nothing later can precede
 * and passes them to the sink, and Finish releases the rest. The limit counts settled and written
 * rows, not held ones.
 */
#include "host/archive/archive_timeline.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "host/events/event_instant.h"

namespace orvo::archive {
namespace {

// The largest value, so rows without an instant sort behind the others and no Settle call releases
// them.
constexpr std::int64_t kNoInstant = std::numeric_limits<std::int64_t>::max();

}  // namespace

CArchiveTimeline::CArchiveTimeline(const events::EventFilter& rowFilter, ListedRowsSink rowSink)
    : filter(rowFilter),
      dayFirst(filter, events::DateTextForm::DayFirst24Hour),
      monthFirst(filter, events::DateTextForm::MonthFirst12Hour),
      sink(std::move(rowSink)) {}

bool CArchiveTimeline::Take(std::string_view source, int place, const EntryFieldViews& fields) {
  if (stopped) return false;
  // Both row tests are built from the same filter, so asking one of them is enough.
  if (!Wanted() && !dayFirst.ReadsMoment()) return false;
  ArchivedRow archived = RowOfFields(source, fields);
  const bool shownMonthFirst = archived.form == events::DateTextForm::MonthFirst12Hour;
  const events::FilterVerdict verdict = (shownMonthFirst ? monthFirst : dayFirst).Test(archived.row);
  if (verdict == events::FilterVerdict::UnreadableMoment) ++unreadable;
  // Past the limit, the rows are still read for the count of moments that do not read.
  if (verdict != events::FilterVerdict::Passes || !Wanted()) return true;
  latestStored = StoredInstant(fields).value_or(kNoInstant);
  const std::optional<events::EventInstant> instant = events::RowInstant(archived.row);
  // Place 1 gives rank 2 for day-first texts and 3 for month-first ones, the order in which the
  // query breaks ties.
  held.push_back(Placed{std::move(archived.row), instant ? instant->utcMilliseconds : kNoInstant,
                        place * 2 + (shownMonthFirst ? 1 : 0)});
  return true;
}

void CArchiveTimeline::Settle(std::int64_t before) {
  auto earlier = [](const Placed& a, const Placed& b) {
    return a.instant != b.instant ? a.instant < b.instant : a.rank < b.rank;
  };
  // Held rows are sorted already but for those read since; a stable sort keeps the order read
  // among rows of one instant and source.
  if (!std::is_sorted(held.begin(), held.end(), earlier)) std::stable_sort(held.begin(), held.end(), earlier);
  const auto end = std::partition_point(held.begin(), held.end(), [&](const Placed& p) { return p.instant < before; });
  for (auto placed = held.begin(); placed != end && Wanted(); ++placed) settled.push_back(std::move(placed->row));
  // Also drops settled rows beyond the limit, which were not moved out.
  held.erase(held.begin(), end);
}

bool CArchiveTimeline::Wanted() const { return !filter.limit || written + settled.size() < *filter.limit; }

bool CArchiveTimeline::HandOn() {
  if (stopped || settled.empty()) return !stopped;
  // Counted before the sink runs and the batch is cleared, so Wanted keeps the full total.
  written += settled.size();
  if (!sink(settled)) stopped = true;
  settled.clear();
  return !stopped;
}

bool CArchiveTimeline::EndBatch() {
  const std::int64_t lowest = std::numeric_limits<std::int64_t>::min();
  // The margin is 51 hours, or 183,600,000 ms. Near the smallest value the subtraction would
  // overflow; the lowest bound then settles nothing.
  Settle(latestStored < lowest + kSettledAfter ? lowest : latestStored - kSettledAfter);
  return HandOn() && (Wanted() || dayFirst.ReadsMoment());
}

std::size_t CArchiveTimeline::Finish() {
  // Releases every row with an instant, leaving those without one for the loop below.
  Settle(kNoInstant);
  // Rows without an instant come last, after every other.
  for (Placed& placed : held)
    if (Wanted()) settled.push_back(std::move(placed.row));
  held.clear();
  HandOn();
  return unreadable;
}

}  // namespace orvo::archive
