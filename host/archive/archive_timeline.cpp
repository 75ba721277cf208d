#include "host/archive/archive_timeline.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "host/events/event_instant.h"

namespace orvo::archive {
namespace {

constexpr std::int64_t kNoInstant = std::numeric_limits<std::int64_t>::max();

}  // namespace

CArchiveTimeline::CArchiveTimeline(const events::EventFilter& rowFilter, ListedRowsSink rowSink)
    : filter(rowFilter),
      dayFirst(filter, events::DateTextForm::DayFirst24Hour),
      monthFirst(filter, events::DateTextForm::MonthFirst12Hour),
      sink(std::move(rowSink)) {}

bool CArchiveTimeline::Take(std::string_view source, int position, const EntryFieldViews& fields) {
  if (stopped) return false;
  if (!Wanted() && !dayFirst.ReadsMoment()) return false;
  ArchivedRow archived = RowOfFields(source, fields);
  const bool shownMonthFirst = archived.form == events::DateTextForm::MonthFirst12Hour;
  const events::FilterVerdict verdict = (shownMonthFirst ? monthFirst : dayFirst).Test(archived.row);
  if (verdict == events::FilterVerdict::UnreadableMoment) ++unreadable;
  // Past the limit, the rows are still read for the count of moments that do not read.
  if (verdict != events::FilterVerdict::Passes || !Wanted()) return true;
  const std::int64_t stored = StoredInstant(fields).value_or(kNoInstant);
  if (!run.empty() && stored != runStored) CloseRun();
  runStored = stored;
  const std::optional<events::EventInstant> instant = events::RowInstant(archived.row);
  run.push_back(Placed{std::move(archived.row), instant ? instant->utcMilliseconds : kNoInstant,
                       position * 2 + (shownMonthFirst ? 1 : 0)});
  return true;
}

// A run of one stored instant is whole once a row of another comes. The rows held before it are
// settled when every instant of the run reads later than theirs: the rows after the run were
// stored later, so none reads earlier than the run's.
void CArchiveTimeline::CloseRun() {
  if (run.empty()) return;
  const auto [earliest, latest] = std::minmax_element(
      run.begin(), run.end(), [](const Placed& a, const Placed& b) { return a.instant < b.instant; });
  const std::int64_t runEarliest = earliest->instant;
  const std::int64_t runLatest = latest->instant;
  if (!held.empty() && runEarliest > heldLatest) Settle();
  heldLatest = held.empty() ? runLatest : std::max(heldLatest, runLatest);
  if (held.empty()) {
    std::swap(held, run);
  } else {
    std::move(run.begin(), run.end(), std::back_inserter(held));
  }
  run.clear();
}

void CArchiveTimeline::Settle() {
  auto before = [](const Placed& a, const Placed& b) {
    return a.instant != b.instant ? a.instant < b.instant : a.rank < b.rank;
  };
  if (!std::is_sorted(held.begin(), held.end(), before)) std::stable_sort(held.begin(), held.end(), before);
  for (Placed& placed : held) {
    if (!Wanted()) break;
    settled.push_back(std::move(placed.row));
  }
  held.clear();
}

bool CArchiveTimeline::Wanted() const { return !filter.limit || written + settled.size() < *filter.limit; }

bool CArchiveTimeline::HandOn() {
  if (stopped || settled.empty()) return !stopped;
  written += settled.size();
  if (!sink(settled)) stopped = true;
  settled.clear();
  return !stopped;
}

bool CArchiveTimeline::EndBatch() { return HandOn() && (Wanted() || dayFirst.ReadsMoment()); }

std::size_t CArchiveTimeline::Finish() {
  CloseRun();
  Settle();
  HandOn();
  return unreadable;
}

}  // namespace orvo::archive
