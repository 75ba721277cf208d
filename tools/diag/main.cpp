// orvo-diag: the diagnostic control on a headless window system, for scripts, servers without a
// display and tests. It embeds the control as any container does, connects it to a module-data
// file, and acts on the dialog through the clicks a user would make.
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>

#include <climits>
#include <cstdio>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "host/events/event_filter.h"
#include "host/events/event_formats.h"
#include "host/events/event_conditions.h"
#include "host/events/event_log_import.h"
#include "host/events/event_log_utf8.h"
#include "host/events/event_stats.h"
#include "host/events/saved_event_log.h"
#include "host/events/viewable_data.h"
#include "host/module_data_generator.h"
#include "platform/file/termination_cleanup.h"
#include "platform/text/case.h"
#include "platform/text/utf.h"
#include "host/events/control_escapes.h"
#include "tools/diag/diag_archive.h"
#include "tools/diag/diag_conditions.h"
#include "tools/diag/diag_diff.h"
#include "tools/diag/diag_follow.h"
#include "tools/diag/diag_input.h"
#include "tools/diag/diag_options.h"
#include "tools/diag/diag_output.h"
#include "tools/diag/diag_readings.h"
#include "tools/diag/diag_session.h"
#include "tools/diag/diag_source_conditions.h"
#include "tools/diag/diag_sources.h"

namespace {

using orvo::diag::CDiagError;
using orvo::diag::CDiagSession;
using orvo::diag::DiagCommand;
using orvo::diag::DiagOptions;
using orvo::diag::OutputFormat;
using orvo::diag::WriteStandardOutput;
namespace events = orvo::events;

using Clock = std::chrono::steady_clock;

// A file that cannot be read is tried again after this long, even when no further change is
// seen, then after twice as long each time, up to the most.
constexpr int kRetryMilliseconds = 200;
constexpr int kMostRetryMilliseconds = 5000;
// A file that stays unreadable this long is said to be so.
constexpr int kUnreadableSaidAfter = 2000;

void Warn(const std::string& message) { std::fprintf(stderr, "orvo-diag: %s\n", message.c_str()); }

// What a command that runs once has read stays to the end of the run, as its session does (see
// runSession): a large buffer's rows are a million blocks, and handing them back one by one just
// before the process ends cost a tenth of `stats`. Held from here, they stay reachable.
const std::vector<events::EventRow>& KeptToTheEnd(std::vector<events::EventRow> rows) {
  static auto* kept = new std::deque<std::vector<events::EventRow>>();
  return kept->emplace_back(std::move(rows));
}

// The rows the filters keep, saying on standard error how many had no readable moment.
std::vector<events::EventRow> Filtered(std::vector<events::EventRow> rows, const DiagOptions& options,
                                       events::DateTextForm form) {
  // Without a filter every row passes as it is.
  if (options.filter.IsEmpty()) return rows;
  events::FilteredRows kept = events::MoveFilteredRows(rows, options.filter, form);
  // A command that follows a file hands the rows left out back; one that runs once keeps them.
  if (!options.follow) KeptToTheEnd(std::move(rows));
  if (kept.unreadableMoments > 0)
    Warn(std::to_string(kept.unreadableMoments) + " row(s) left out: their time and date could not be read");
  return std::move(kept.rows);
}

// The rows of the one buffer read, each with its source for the formats that write it.
std::vector<events::EventRow> SourcedEventRows(CDiagSession& session, const DiagOptions& options) {
  std::vector<events::EventRow> rows = session.EventRows(orvo::diag::RowDetailFor(options.format));
  const std::string source = session.SourceName(options.file);
  for (events::EventRow& row : rows) row.source = source;
  return rows;
}

std::string FormatRows(const std::vector<events::EventRow>& rows, const DiagOptions& options) {
  return orvo::diag::FormatRows(rows, options.format, events::SourceField::Omitted, options.csvCells);
}

// Text meant for a person: on a terminal an event text's control characters are spelled out, so
// that they can neither retitle nor clear it; into a pipe or a file the text goes as it is.
void WriteText(const std::string& text) {
  WriteStandardOutput(::isatty(STDOUT_FILENO) ? events::TerminalSafeText(text) : text);
}

// Rows are told apart across re-readings by their event ID, time and date; a row that occurs
// twice is new the second time.
using RowKey = std::tuple<std::u16string, std::u16string, std::u16string>;
RowKey KeyOf(const events::EventRow& row) { return {platform::UpperCase(row.eventId), row.time, row.date}; }

std::vector<events::EventRow> NotPrinted(const std::vector<events::EventRow>& rows, std::map<RowKey, int>& printed) {
  std::map<RowKey, int> seen;
  std::vector<events::EventRow> fresh;
  for (const events::EventRow& row : rows) {
    const RowKey key = KeyOf(row);
    if (++seen[key] > printed[key]) {
      fresh.push_back(row);
      ++printed[key];
    }
  }
  return fresh;
}

// Every row the filters keep, whatever --limit and --tail held back from the first list.
std::vector<events::EventRow> Unlimited(CDiagSession& session, const DiagOptions& options) {
  DiagOptions unlimited = options;
  unlimited.filter.limit.reset();
  unlimited.filter.tail.reset();
  return Filtered(SourcedEventRows(session, options), unlimited, session.ShownDateForm());
}

void Follow(CDiagSession& session, const DiagOptions& options) {
  std::map<RowKey, int> printed;
  // The rows the first list held back are not new.
  NotPrinted(Unlimited(session, options), printed);
  orvo::diag::CFileWatch watch(options.file);
  // A file that cannot be read is tried again at its next change, and meanwhile ever less often.
  bool unreadable = false;
  Clock::time_point unreadableSince;
  bool unreadableSaid = false;
  int retryMilliseconds = kRetryMilliseconds;
  while (true) {
    const orvo::diag::FileChange change = watch.Wait(unreadable ? retryMilliseconds : -1);
    if (change == orvo::diag::FileChange::Interrupted || change == orvo::diag::FileChange::Removed) return;
    retryMilliseconds = change == orvo::diag::FileChange::Quiet ? std::min(2 * retryMilliseconds, kMostRetryMilliseconds)
                                                                 : kRetryMilliseconds;
    const platform::CExpected<void> reloaded = session.Reload(options.file);
    if (!reloaded) {
      if (!unreadable) unreadableSince = Clock::now();
      unreadable = true;
      // A file caught half written is not worth a word; one that stays unreadable is, once.
      if (!unreadableSaid && Clock::now() - unreadableSince >= std::chrono::milliseconds(kUnreadableSaidAfter)) {
        Warn(reloaded.Error() + "; trying again when it changes");
        unreadableSaid = true;
      }
      continue;
    }
    if (unreadableSaid) Warn(options.file + " reads again");
    unreadable = false;
    unreadableSaid = false;
    std::string text = FormatRows(NotPrinted(Unlimited(session, options), printed), options);
    // The CSV header stands once, at the top.
    if (options.format == OutputFormat::Csv) text.erase(0, text.find("\r\n") + 2);
    WriteStandardOutput(text);
    orvo::diag::FlushStandardOutput();
  }
}

void List(CDiagSession& session, const DiagOptions& options) {
  const bool plain = options.filter.IsEmpty() && options.format != OutputFormat::Csv &&
                     options.format != OutputFormat::Json && options.format != OutputFormat::Ndjson &&
                     !options.follow;
  if (plain) {
    for (const auto& row : session.Rows()) {
      std::string line;
      for (std::size_t column = 0; column < row.size(); ++column) {
        if (column) line += '\t';
        line += events::TabSeparatedCell(row[column]);
      }
      line += '\n';
      WriteStandardOutput(line);
    }
    return;
  }
  std::vector<events::EventRow> rows =
      Filtered(SourcedEventRows(session, options), options, session.ShownDateForm());
  if (options.format == OutputFormat::Json) events::AttachConditions(rows, session.Conditions(options.conditions));
  WriteStandardOutput(FormatRows(rows, options));
  orvo::diag::FlushStandardOutput();
  if (options.follow)
    Follow(session, options);
  else
    KeptToTheEnd(std::move(rows));
}

void Show(CDiagSession& session, const DiagOptions& options) {
  if (options.format != OutputFormat::Json) {
    for (const std::u16string& box : session.ShowRow(options.row - 1))
      WriteText(events::TerminalText(box) + '\n');
    return;
  }
  std::vector<events::EventRow> rows = session.EventRows(CDiagSession::RowDetail::Cells);
  if (options.row > static_cast<int>(rows.size()))
    throw CDiagError("there is no row " + std::to_string(options.row) + "; the list has " + std::to_string(rows.size()));
  events::EventRow& row = rows[static_cast<std::size_t>(options.row - 1)];
  session.FillDetails(row, options.row - 1);
  std::vector<events::EventRow> shown{std::move(row)};
  events::AttachConditions(shown, session.Conditions(options.conditions));
  WriteStandardOutput(events::FormatJsonObject(shown.front()));
}

void Export(CDiagSession& session, const DiagOptions& options) {
  if (options.output != "-") orvo::diag::CheckOutputPath(options.output);
  if (!options.utf8) {
    session.Export(options.output);
    return;
  }
  const std::u16string text = session.SavedLogText();
  std::string utf8 = platform::ToUtf8(text);
  if (!options.filter.IsEmpty()) {
    std::set<int> numbers;
    for (const events::EventRow& row :
         Filtered(session.EventRows(CDiagSession::RowDetail::Cells), options, session.ShownDateForm()))
      numbers.insert(row.number);
    const platform::CExpected<events::SavedEventLog> log = events::ReadSavedEventLog(text, session.Labels());
    if (!log) throw CDiagError("cannot pick entries from the saved event log: " + log.Error());
    utf8 = events::EventLogUtf8(text, *log, numbers);
  }
  if (options.output == "-")
    WriteText(utf8);
  else
    orvo::diag::WriteOutputFile(options.output, utf8);
}

void Stats(CDiagSession& session, const DiagOptions& options) {
  const events::DateTextForm form = session.ShownDateForm();
  const events::EventStats stats = events::CollectEventStats(
      KeptToTheEnd(Filtered(session.EventRows(CDiagSession::RowDetail::Cells), options, form)), form);
  if (stats.unreadableMoments > 0)
    Warn(std::to_string(stats.unreadableMoments) +
         " row(s) counted without a moment: their time and date could not be read; first and last leave them out");
  if (options.format == OutputFormat::Json)
    WriteStandardOutput(events::FormatStatsJson(stats));
  else
    WriteText(events::FormatStatsText(stats));
}

// The Nos. of the rows that pass the filters; without filters every row shown, read without
// the clicks that the filters' texts need.
std::vector<int> PassingNumbers(CDiagSession& session, const DiagOptions& options) {
  if (options.filter.IsEmpty()) return session.RowNumbers();
  std::vector<int> numbers;
  for (const events::EventRow& row :
       Filtered(session.EventRows(CDiagSession::RowDetail::Cells), options, session.ShownDateForm()))
    numbers.push_back(row.number);
  return numbers;
}

void Import(const DiagOptions& options) {
  if (!options.output.empty() && options.output != "-") orvo::diag::CheckOutputPath(options.output);
  const std::vector<events::LanguageLogLabels> labels = events::LoadEventLogLabels(events::SharedModuleFolder());
  const platform::CExpected<std::string> bytes = orvo::diag::ReadInputBytes(options.file);
  if (!bytes) throw CDiagError(bytes.Error());
  const platform::CExpected<events::SavedEventLog> log =
      events::ReadSavedEventLog(events::DecodeEventLogBytes(*bytes), labels);
  if (!log) throw CDiagError(options.file + ": " + log.Error());
  const platform::CExpected<std::string> imported = events::ImportedModuleDataJson(*log);
  if (!imported) throw CDiagError(options.file + ": " + imported.Error());
  const std::string& json = *imported;
  if (options.output.empty() || options.output == "-")
    WriteStandardOutput(json);
  else
    orvo::diag::WriteOutputFile(options.output, json);
}

// The session of the run. It is never taken apart: with a large buffer that is millions of
// blocks handed back one by one (a fifth of the run when every text differs) just before the
// process ends and the system takes all of its memory back at once. Held here, it stays
// reachable, so that a leak checker counts it as kept rather than lost.
CDiagSession* runSession = nullptr;

void Run(const DiagOptions& options) {
  if (options.command == DiagCommand::Generate) {
    WriteStandardOutput(orvo::host::GenerateModuleData(options.count, options.seed, options.behaviour, options.texts));
    return;
  }
  if (options.command == DiagCommand::Import) return Import(options);
  if (options.command == DiagCommand::Diff) return orvo::diag::Diff(options);
  if (options.command == DiagCommand::ArchiveAdd || options.command == DiagCommand::ArchiveList ||
      options.command == DiagCommand::ArchiveStats || options.command == DiagCommand::ArchiveConditions ||
      options.command == DiagCommand::ArchiveKpi || options.command == DiagCommand::ArchiveSources)
    return orvo::diag::RunArchive(options);
  const bool sources = orvo::diag::SeveralSources(options.files);
  if (options.command == DiagCommand::List && (sources || !options.sinceLast.empty()))
    return orvo::diag::ListSources(options);
  if (options.command == DiagCommand::Stats && sources) return orvo::diag::StatsOfSources(options);
  if (options.command == DiagCommand::Conditions && sources)
    return orvo::diag::PrintSourceConditions(orvo::diag::ConditionsOfFiles(options), options);
  if (options.command == DiagCommand::Kpi && sources)
    return orvo::diag::PrintSourceAlarmFigures(orvo::diag::ConditionsOfFiles(options), options);
  runSession = new CDiagSession(options);
  CDiagSession& session = *runSession;
  switch (options.command) {
    case DiagCommand::List:
      return List(session, options);
    case DiagCommand::Show:
      return Show(session, options);
    case DiagCommand::Export:
      return Export(session, options);
    case DiagCommand::Stats:
      return Stats(session, options);
    case DiagCommand::Conditions:
      return orvo::diag::PrintConditions(session, options, PassingNumbers(session, options));
    case DiagCommand::Kpi:
      return orvo::diag::PrintAlarmFigures(session, options, PassingNumbers(session, options));
    default:
      return;
  }
}

// A command that runs once and ends keeps the memory it frees for its own later steps: a large
// buffer's file, parse, reply and list follow one another, and each would otherwise be handed
// back to the system only for the next to have fresh pages mapped in one at a time. A command that
// follows a file runs on and gives memory back as usual.
void KeepFreedMemory() {
  mallopt(M_MMAP_MAX, 0);
  mallopt(M_TRIM_THRESHOLD, INT_MAX);
}

}  // namespace

int main(int argc, char** argv) {
  orvo::diag::GuardStandardOutput();
  platform::file::RemoveLeftoversOnTermination();
  const platform::CExpected<DiagOptions> parsed =
      orvo::diag::ParseDiagOptions(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed) {
    std::fprintf(stderr, "orvo-diag: %s\n", parsed.Error().c_str());
    return 2;
  }
  const DiagOptions& options = *parsed;
  if (!options.follow) KeepFreedMemory();
  try {
    if (options.command == DiagCommand::Help)
      WriteStandardOutput(orvo::diag::kDiagUsage);
    else
      Run(options);
    orvo::diag::FlushStandardOutput();
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "orvo-diag: %s\n", error.what());
    return 1;
  }
}
