/*
 * Pairs each buffer's entries into conditions on their own, then filters the rows of all buffers
 * together. Both entry points first fill in each source's name, conditions and instants, while the
 * rows still carry their own source names. Only then do the parts move into PassingByPart, which
 * overwrites those names and returns the row numbers that pass. Archived rows go through Timeline
 * first, so that pairing and filtering share one numbering.
 */
#include "tools/diag/diag_source_conditions.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <tuple>

#include "host/events/event_instant.h"
#include "tools/diag/diag_readings.h"

namespace orvo::diag {
namespace {

// The Nos. of the rows that pass, for each part. The merge tells the parts apart by their source;
// two files may name one source, so each part's index stands in for it here.
std::vector<std::vector<int>> PassingByPart(std::vector<events::SourcedRows> parts, const events::EventFilter& filter) {
  // Taken before the parts are moved away; a part with no passing row still gets its empty list.
  const std::size_t count = parts.size();
  for (std::size_t p = 0; p < count; ++p) parts[p].source = std::to_string(p);
  const events::FilteredRows kept = events::MergeSourcedRows(std::move(parts), filter);
  WarnUnreadable(kept.unreadableMoments);
  std::vector<std::vector<int>> passing(count);
  // The source is now the index written above: row 7 of source "1" lands in passing[1].
  for (const events::EventRow& row : kept.rows) passing[std::stoul(row.source)].push_back(row.number);
  for (std::vector<int>& numbers : passing) std::sort(numbers.begin(), numbers.end());
  return passing;
}

// One source's archived rows on one timeline: all its parts' rows oldest first by their instant
// (rows without one last, the parts' own order otherwise kept), numbered from 1 in that order, in
// the parts too.
std::vector<events::EventRow> Timeline(std::span<events::SourcedRows> parts) {
  std::vector<std::tuple<std::int64_t, std::size_t, std::size_t>> order;
  for (std::size_t p = 0; p < parts.size(); ++p)
    for (std::size_t r = 0; r < parts[p].rows.size(); ++r) {
      const std::optional<events::EventInstant> instant = events::RowInstant(parts[p].rows[r]);
      // A row without an instant gets the largest value and so sorts last; p and r lead back to
      // the row.
      order.emplace_back(instant ? instant->utcMilliseconds : std::numeric_limits<std::int64_t>::max(), p, r);
    }
  // Compares instants alone, so equal ones keep part order, then row order. If part 0 holds 20 and
  // none, and part 1 holds 10 and 20, the rows are numbered 3-free as 10 first, part 0's 20
  // second, part 1's 20 third, and the one without an instant fourth.
  std::stable_sort(order.begin(), order.end(),
                   [](const auto& a, const auto& b) { return std::get<0>(a) < std::get<0>(b); });
  std::vector<events::EventRow> timeline;
  timeline.reserve(order.size());
  for (const auto& [instant, p, r] : order) {
    // A reference, so the new number also reaches the caller's parts, from which PassingByPart
    // later reports it.
    events::EventRow& row = parts[p].rows[r];
    row.number = static_cast<int>(timeline.size()) + 1;
    timeline.push_back(row);
  }
  return timeline;
}

}  // namespace

platform::CExpected<std::vector<events::SourceConditions>> ConditionsOfFiles(const DiagOptions& options) {
  std::vector<events::SourcedRows> parts;
  std::vector<events::SourceConditions> sources;
  for (const std::filesystem::path& file : ORVO_TRY(ExpandFiles(options.files))) {
    events::SourceConditions& source = sources.emplace_back();
    parts.push_back(ORVO_TRY(ReadBuffer(options, file, CDiagSession::RowDetail::Cells, &source.conditions)));
    source.source = parts.back().source;
    source.instants = events::EntryInstants(parts.back().rows, source.conditions.entries.size());
  }
  std::vector<std::vector<int>> passing = PassingByPart(std::move(parts), options.filter);
  for (std::size_t s = 0; s < sources.size(); ++s) sources[s].passingNumbers = std::move(passing[s]);
  return sources;
}

std::vector<events::SourceConditions> ConditionsOfArchivedRows(std::vector<events::SourcedRows> parts,
                                                               const DiagOptions& options) {
  std::vector<events::SourceConditions> sources;
  std::vector<std::size_t> sourceOfPart;
  // Parts of one source must stand side by side; one that came back after another source would
  // start a second timeline.
  for (std::size_t begin = 0; begin < parts.size();) {
    std::size_t end = begin;
    while (end < parts.size() && parts[end].source == parts[begin].source) ++end;
    const std::vector<events::EventRow> timeline = Timeline(std::span(parts).subspan(begin, end - begin));
    events::SourceConditions& source = sources.emplace_back();
    source.source = parts[begin].source;
    source.conditions = events::PairRowConditions(timeline, options.conditions);
    source.instants = events::EntryInstants(timeline, timeline.size());
    // Parts of sources A, A and B give 0, 0, 1, which leads each part's passing numbers back to
    // its source.
    sourceOfPart.insert(sourceOfPart.end(), end - begin, sources.size() - 1);
    begin = end;
  }
  const std::vector<std::vector<int>> passing = PassingByPart(std::move(parts), options.filter);
  for (std::size_t p = 0; p < passing.size(); ++p) {
    std::vector<int>& numbers = sources[sourceOfPart[p]].passingNumbers;
    numbers.insert(numbers.end(), passing[p].begin(), passing[p].end());
  }
  return sources;
}

}  // namespace orvo::diag
