#include "tools/diag/diag_archive.h"

#include <cstdlib>
#include <memory>
#include <optional>

#include <nlohmann/json.hpp>

#include "host/archive/archive.h"
#include "host/events/event_instant.h"
#include "host/events/source_stats.h"
#include "tools/diag/diag_conditions.h"
#include "tools/diag/diag_output.h"
#include "tools/diag/diag_readings.h"
#include "tools/diag/diag_row_stream.h"
#include "tools/diag/diag_source_conditions.h"

namespace orvo::diag {
namespace {

constexpr int kJsonIndent = 2;

// $XDG_DATA_HOME/orvo/archive.sqlite, else the same under ~/.local/share.
// The archive --db names, else $XDG_DATA_HOME/orvo/archive.sqlite, else the same under
// ~/.local/share.
platform::CExpected<std::string> Database(const DiagOptions& options) {
  if (options.db) return *options.db;
  const char* data = std::getenv("XDG_DATA_HOME");
  if (data && *data) return std::string(data) + "/orvo/archive.sqlite";
  const char* home = std::getenv("HOME");
  if (!home || !*home) return platform::Failure{"neither XDG_DATA_HOME nor HOME is set: name the archive with --db"};
  return std::string(home) + "/.local/share/orvo/archive.sqlite";
}

platform::CExpected<std::unique_ptr<archive::CArchive>> Open(const DiagOptions& options,
                                                             archive::ArchiveCreation creation) {
  return archive::OpenArchive(ORVO_TRY(Database(options)), creation);
}

// The archive's failure, said with the archive's name (its password masked).
template <typename T>
platform::CExpected<T> Named(platform::CExpected<T> result, const DiagOptions& options) {
  if (result) return result;
  const std::string database = ORVO_TRY(Database(options));
  return platform::Failure{archive::MaskedDatabaseName(database) + ": " + result.Error(), result.ErrorCode()};
}

platform::CExpected<void> Add(const DiagOptions& options) {
  const std::unique_ptr<archive::CArchive> store = ORVO_TRY(Open(options, archive::ArchiveCreation::Allowed));
  for (const std::filesystem::path& file : ORVO_TRY(ExpandFiles(options.files))) {
    archive::Reading reading{file.string(), ORVO_TRY(ReadBuffer(options, file, CDiagSession::RowDetail::WithDetails))};
    if (!options.sources.empty()) {
      reading.rows.source = options.sources.front();
      for (events::EventRow& row : reading.rows.rows) row.source = reading.rows.source;
    }
    const archive::AddCounts counts = ORVO_TRY(Named(store->Add(reading), options));
    WriteStandardOutput(file.string() + ": read " + std::to_string(counts.read) + ", added " +
                        std::to_string(counts.added) + ", already held " + std::to_string(counts.held) + "\n");
    ORVO_TRY(FlushStandardOutput());
  }
  return {};
}

// The rows of the sources asked for, as CArchive::Rows gives them.
platform::CExpected<std::vector<events::SourcedRows>> ArchivedRows(const DiagOptions& options) {
  const std::unique_ptr<archive::CArchive> store = ORVO_TRY(Open(options, archive::ArchiveCreation::Refused));
  return Named(store->Rows(options.sources), options);
}

// The rows a list of the last rows of each source writes. They are never taken apart, as a list's
// session is not: rows handed back block by block just before the process ends and the system
// takes all of its memory back at once would be a good share of the run. Held here, they stay
// reachable for a leak checker.
events::FilteredRows* listedRows = nullptr;

// --tail keeps the last rows of each source and form, which only the whole of them shows.
platform::CExpected<void> ListTails(const DiagOptions& options) {
  std::vector<events::SourcedRows> parts = ORVO_TRY(ArchivedRows(options));
  listedRows = new events::FilteredRows(events::MergeSourcedRows(std::move(parts), options.filter));
  const events::FilteredRows& kept = *listedRows;
  WarnUnreadable(kept.unreadableMoments);
  WriteStandardOutput(FormatRows(kept.rows, options.format, events::SourceField::Written, options.csvCells));
  return {};
}

// The rows written as the archive reads them, in the order they are listed, a batch at a time: a
// million of them never sit in memory at once. How many rows the filters left out for a moment
// that does not read is known at the end only, so it is said after them.
platform::CExpected<void> List(const DiagOptions& options) {
  if (options.filter.tail) return ListTails(options);
  const std::unique_ptr<archive::CArchive> store = ORVO_TRY(Open(options, archive::ArchiveCreation::Refused));
  CRowStream stream(options.format, events::SourceField::Written, options.csvCells);
  // A batch that cannot be written ends the listing.
  platform::CExpected<std::size_t> unreadable =
      store->ListRows(options.sources, options.filter, [&](std::vector<events::EventRow>& rows) {
        stream.Write(rows);
        return StandardOutputWritten().has_value();
      });
  ORVO_TRY(StandardOutputWritten());
  const std::size_t left = ORVO_TRY(Named(std::move(unreadable), options));
  stream.Finish();
  if (left == 0) return {};
  ORVO_TRY(FlushStandardOutput());
  WarnUnreadable(left);
  return {};
}

platform::CExpected<void> Stats(const DiagOptions& options) {
  const std::vector<events::SourcedRows> parts = ORVO_TRY(ArchivedRows(options));
  std::vector<events::SourceStats> sources;
  std::size_t unreadable = 0;
  for (const events::SourcedRows& part : parts) {
    events::FilteredRows kept = events::FilterEventRows(part.rows, options.filter, part.form);
    unreadable += kept.unreadableMoments;
    const events::EventStats stats = events::CollectEventStats(kept.rows, part.form);
    // A source whose rows read in two forms has two parts; its figures are one.
    if (!sources.empty() && sources.back().source == part.source)
      sources.back().stats = events::CombineEventStats({sources.back(), {part.source, stats}});
    else
      sources.push_back({part.source, stats});
  }
  WarnUnreadable(unreadable);
  WriteStandardOutput(options.format == OutputFormat::Json ? events::FormatSourceStatsJson(sources)
                                                           : events::FormatSourceStatsText(sources));
  return {};
}

// conditions and kpi over everything archived: each source's entries paired as one buffer.
platform::CExpected<void> ConditionsOrFigures(const DiagOptions& options) {
  std::vector<events::SourcedRows> parts = ORVO_TRY(ArchivedRows(options));
  const std::vector<events::SourceConditions> sources = ConditionsOfArchivedRows(std::move(parts), options);
  if (options.command == DiagCommand::ArchiveKpi)
    PrintSourceAlarmFigures(sources, options);
  else
    PrintSourceConditions(sources, options);
  return {};
}

nlohmann::ordered_json InstantJson(const std::optional<std::int64_t>& instant) {
  if (!instant) return nullptr;
  return events::InstantText(*instant);
}

platform::CExpected<void> Sources(const DiagOptions& options) {
  const std::unique_ptr<archive::CArchive> store = ORVO_TRY(Open(options, archive::ArchiveCreation::Refused));
  const std::vector<archive::ArchiveSource> sources = ORVO_TRY(Named(store->Sources(), options));
  if (options.format == OutputFormat::Json) {
    nlohmann::ordered_json array = nlohmann::ordered_json::array();
    for (const archive::ArchiveSource& source : sources)
      array.push_back({{"source", source.source},
                       {"entries", source.entries},
                       {"first", InstantJson(source.first)},
                       {"last", InstantJson(source.last)},
                       {"lastAdd", InstantJson(source.lastAdd)}});
    WriteStandardOutput(array.dump(kJsonIndent, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n");
    return {};
  }
  auto text = [](const std::optional<std::int64_t>& instant) {
    return instant ? events::InstantText(*instant) : std::string("-");
  };
  for (const archive::ArchiveSource& source : sources)
    WriteStandardOutput(source.source + "\t" + std::to_string(source.entries) + " entries\tfirst " + text(source.first) +
                        "\tlast " + text(source.last) + "\tlast add " + text(source.lastAdd) + "\n");
  return {};
}

}  // namespace

platform::CExpected<void> RunArchive(const DiagOptions& options) {
  switch (options.command) {
    case DiagCommand::ArchiveAdd:
      return Add(options);
    case DiagCommand::ArchiveList:
      return List(options);
    case DiagCommand::ArchiveStats:
      return Stats(options);
    case DiagCommand::ArchiveConditions:
    case DiagCommand::ArchiveKpi:
      return ConditionsOrFigures(options);
    default:
      return Sources(options);
  }
}

}  // namespace orvo::diag
