/*
 * Prints the intervals of conditions and the alarm figures, for one buffer or for several sources.
 * Each function has the events library compute the result, warns on standard error about entries
 * whose moments could not be read, and then writes one formatted text to standard output. Rows
 * that pass the filters come in from the caller by their No.; nothing is filtered here. Interval
 * printers choose among JSON, CSV and TSV, figure printers between JSON and text.
 */
#include "tools/diag/diag_conditions.h"

#include <cstdio>
#include <string>

#include "host/events/alarm_figures_report.h"
#include "host/events/condition_formats.h"
#include "host/events/source_alarm_figures.h"
#include "tools/diag/diag_output.h"

namespace orvo::diag {
namespace {

// Goes to standard error so that JSON or CSV sent to a file or pipe stays parseable. A count of 0
// prints nothing.
void WarnUnreadable(std::size_t count, const char* what) {
  if (count > 0)
    std::fprintf(stderr, "orvo-diag: %zu %s left out: their time and date as the host gave them could not be read\n",
                 count, what);
}

}  // namespace

void PrintConditions(const CDiagSession& session, const DiagOptions& options, const std::vector<int>& passing) {
  const events::BufferConditions conditions = session.Conditions(options.conditions);
  // Counted over the whole buffer, before `passing` narrows the intervals, so the number does not
  // depend on the filters.
  WarnUnreadable(conditions.unreadableMoments, "entry(ies) of conditions");
  const std::vector<events::ConditionInterval> intervals = events::ReportedIntervals(conditions, passing);
  if (options.format == OutputFormat::Json)
    WriteStandardOutput(events::FormatConditionsJson(intervals));
  else if (options.format == OutputFormat::Csv)
    WriteStandardOutput(events::FormatConditionsCsv(intervals));
  else
    WriteStandardOutput(events::FormatConditionsTsv(intervals));
}

void PrintAlarmFigures(const CDiagSession& session, const DiagOptions& options, const std::vector<int>& passing) {
  const events::AlarmFigures figures =
      events::CollectAlarmFigures(session.Conditions(options.conditions), passing, options.alarmFigures);
  // Here the count comes from the collected figures, not straight from the session's conditions.
  WarnUnreadable(figures.unreadableMoments, "alarm(s)");
  WriteStandardOutput(options.format == OutputFormat::Json ? events::FormatAlarmFiguresJson(figures)
                                                           : events::FormatAlarmFiguresText(figures));
}

void PrintSourceConditions(const std::vector<events::SourceConditions>& sources, const DiagOptions& options) {
  std::size_t unreadable = 0;
  // One warning covers the sources together: counts of 2, 0 and 3 are told as 5.
  for (const events::SourceConditions& source : sources) unreadable += source.conditions.unreadableMoments;
  WarnUnreadable(unreadable, "entry(ies) of conditions");
  const std::vector<events::SourcedInterval> intervals = events::MergedIntervals(sources);
  if (options.format == OutputFormat::Json)
    WriteStandardOutput(events::FormatSourcedConditionsJson(intervals));
  else if (options.format == OutputFormat::Csv)
    WriteStandardOutput(events::FormatSourcedConditionsCsv(intervals));
  else
    WriteStandardOutput(events::FormatSourcedConditionsTsv(intervals));
}

void PrintSourceAlarmFigures(const std::vector<events::SourceConditions>& sources, const DiagOptions& options) {
  const events::SourceAlarmFigures figures = events::CollectSourceAlarmFigures(sources, options.alarmFigures);
  // The overall figures carry their own count, so nothing is added up over the sources.
  WarnUnreadable(figures.overall.unreadableMoments, "alarm(s)");
  WriteStandardOutput(options.format == OutputFormat::Json ? events::FormatSourceAlarmFiguresJson(figures)
                                                           : events::FormatSourceAlarmFiguresText(figures));
}

}  // namespace orvo::diag
