/*
 * Prints the rows or the figures of the buffers that the options name. Both commands read every
 * file before they print, so one failing file ends the command without output. Listing with a
 * cursor filters first, then drops the rows printed earlier, applies the limit, prints, and saves
 * the cursor last.
 */
#include "tools/diag/diag_sources.h"

#include "host/events/source_stats.h"
#include "tools/diag/diag_output.h"
#include "tools/diag/diag_readings.h"
#include "tools/diag/since_last_cursor.h"

namespace orvo::diag {
namespace {

// Rows of several buffers on one timeline; those of one in the order the list shows them.
events::FilteredRows Kept(const std::vector<events::SourcedRows>& parts, const DiagOptions& options,
                          const events::EventFilter& filter) {
  if (SeveralSources(options.files)) return events::MergeSourcedRows(parts, filter);
  // Uses the first part alone, so the caller must have read at least one buffer.
  return events::FilterEventRows(parts.front().rows, filter, parts.front().form);
}

platform::CExpected<std::vector<events::SourcedRows>> ReadAll(const DiagOptions& options,
                                                              CDiagSession::RowDetail detail) {
  std::vector<events::SourcedRows> parts;
  for (const std::filesystem::path& file : ORVO_TRY(ExpandFiles(options.files)))
    parts.push_back(ORVO_TRY(ReadBuffer(options, file, detail)));
  return parts;
}

}  // namespace

platform::CExpected<void> ListSources(const DiagOptions& options) {
  const std::vector<events::SourcedRows> parts = ORVO_TRY(ReadAll(options, RowDetailFor(options.format)));
  const events::SourceField source =
      SeveralSources(options.files) ? events::SourceField::Written : events::SourceField::Omitted;
  if (options.sinceLast.empty()) {
    events::FilteredRows kept = Kept(parts, options, options.filter);
    WarnUnreadable(kept.unreadableMoments);
    WriteStandardOutput(FormatRows(kept.rows, options.format, source, options.csvCells));
    return {};
  }
  // The limit counts the rows printed now, not those printed before.
  const CSinceLastCursor cursor = ORVO_TRY(CSinceLastCursor::Read(options.sinceLast));
  DiagOptions unlimited = options;
  // With a limit of 2, rows 1 to 5 kept and rows 1 and 2 printed before, a limit applied here
  // would leave nothing new; without it, rows 3 and 4 get printed.
  unlimited.filter.limit.reset();
  events::FilteredRows kept = Kept(parts, options, unlimited.filter);
  WarnUnreadable(kept.unreadableMoments);
  std::vector<events::EventRow> fresh = cursor.Unprinted(kept.rows);
  // Rows cut off here are missing from what Save receives as printed.
  if (options.filter.limit && fresh.size() > *options.filter.limit) fresh.resize(*options.filter.limit);
  std::vector<events::EventRow> read;
  // Save gets every row read, including those the filter left out, beside the rows printed now.
  for (const events::SourcedRows& part : parts) read.insert(read.end(), part.rows.begin(), part.rows.end());
  WriteStandardOutput(FormatRows(fresh, options.format, source, options.csvCells));
  ORVO_TRY(FlushStandardOutput());
  // Saved only once the rows are out: a run that could not print them prints them again next time.
  return cursor.Save(read, fresh);
}

platform::CExpected<void> StatsOfSources(const DiagOptions& options) {
  const std::vector<events::SourcedRows> parts = ORVO_TRY(ReadAll(options, CDiagSession::RowDetail::Cells));
  // Merged before the split by source, so a limit counts across all buffers; a source whose rows
  // all fall beyond it is still listed, with figures collected from no rows.
  events::FilteredRows kept = events::MergeSourcedRows(parts, options.filter);
  WarnUnreadable(kept.unreadableMoments);
  std::vector<events::SourceStats> sources;
  for (const events::SourcedRows& part : parts) {
    std::vector<events::EventRow> rows;
    for (const events::EventRow& row : kept.rows)
      if (row.source == part.source) rows.push_back(row);
    // Files that name the same source share one set of figures: the first such part collects the
    // rows of them all, and later ones add nothing.
    bool seen = false;
    for (const events::SourceStats& source : sources) seen = seen || source.source == part.source;
    if (!seen) sources.push_back({part.source, events::CollectEventStats(rows, part.form)});
  }
  WriteStandardOutput(options.format == OutputFormat::Json ? events::FormatSourceStatsJson(sources)
                                                           : events::FormatSourceStatsText(sources));
  return {};
}

}  // namespace orvo::diag
