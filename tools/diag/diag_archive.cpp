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
std::string DefaultDatabase() {
  const char* data = std::getenv("XDG_DATA_HOME");
  if (data && *data) return std::string(data) + "/orvo/archive.sqlite";
  const char* home = std::getenv("HOME");
  if (!home || !*home) throw CDiagError("neither XDG_DATA_HOME nor HOME is set: name the archive with --db");
  return std::string(home) + "/.local/share/orvo/archive.sqlite";
}

std::unique_ptr<archive::CArchive> Open(const DiagOptions& options, archive::ArchiveCreation creation) {
  platform::CExpected<std::unique_ptr<archive::CArchive>> opened =
      archive::OpenArchive(options.db.value_or(DefaultDatabase()), creation);
  if (!opened) throw CDiagError(opened.Error());
  return std::move(*opened);
}

template <typename T>
T Take(platform::CExpected<T> result, const DiagOptions& options) {
  if (!result) throw CDiagError(archive::MaskedDatabaseName(options.db.value_or(DefaultDatabase())) + ": " + result.Error());
  return std::move(*result);
}

void Add(const DiagOptions& options) {
  std::unique_ptr<archive::CArchive> store = Open(options, archive::ArchiveCreation::Allowed);
  for (const std::filesystem::path& file : ExpandFiles(options.files)) {
    archive::Reading reading{file.string(), ReadBuffer(options, file, CDiagSession::RowDetail::WithDetails)};
    if (!options.sources.empty()) {
      reading.rows.source = options.sources.front();
      for (events::EventRow& row : reading.rows.rows) row.source = reading.rows.source;
    }
    const archive::AddCounts counts = Take(store->Add(reading), options);
    WriteStandardOutput(file.string() + ": read " + std::to_string(counts.read) + ", added " +
                        std::to_string(counts.added) + ", already held " + std::to_string(counts.held) + "\n");
    FlushStandardOutput();
  }
}

// The rows a list of the last rows of each source writes. They are never taken apart, as a list's
// session is not: rows handed back block by block just before the process ends and the system
// takes all of its memory back at once would be a good share of the run. Held here, they stay
// reachable for a leak checker.
events::FilteredRows* listedRows = nullptr;

// --tail keeps the last rows of each source and form, which only the whole of them shows.
void ListTails(const DiagOptions& options) {
  std::vector<events::SourcedRows> parts =
      Take(Open(options, archive::ArchiveCreation::Refused)->Rows(options.sources), options);
  listedRows = new events::FilteredRows(events::MergeSourcedRows(std::move(parts), options.filter));
  const events::FilteredRows& kept = *listedRows;
  WarnUnreadable(kept.unreadableMoments);
  WriteStandardOutput(FormatRows(kept.rows, options.format, events::SourceField::Written, options.csvCells));
}

// The rows written as the archive reads them, in the order they are listed, a batch at a time: a
// million of them never sit in memory at once. How many rows the filters left out for a moment
// that does not read is known at the end only, so it is said after them.
void List(const DiagOptions& options) {
  if (options.filter.tail) return ListTails(options);
  std::unique_ptr<archive::CArchive> store = Open(options, archive::ArchiveCreation::Refused);
  CRowStream stream(options.format, events::SourceField::Written, options.csvCells);
  std::optional<CDiagError> unwritten;
  platform::CExpected<std::size_t> unreadable =
      store->ListRows(options.sources, options.filter, [&](std::vector<events::EventRow>& rows) {
        try {
          stream.Write(rows);
          return true;
        } catch (const CDiagError& error) {
          unwritten = error;
          return false;
        }
      });
  if (unwritten) throw *unwritten;
  const std::size_t left = Take(std::move(unreadable), options);
  stream.Finish();
  if (left == 0) return;
  FlushStandardOutput();
  WarnUnreadable(left);
}

void Stats(const DiagOptions& options) {
  const std::vector<events::SourcedRows> parts =
      Take(Open(options, archive::ArchiveCreation::Refused)->Rows(options.sources), options);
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
}

// conditions and kpi over everything archived: each source's entries paired as one buffer.
void ConditionsOrFigures(const DiagOptions& options) {
  std::vector<events::SourcedRows> parts =
      Take(Open(options, archive::ArchiveCreation::Refused)->Rows(options.sources), options);
  const std::vector<events::SourceConditions> sources = ConditionsOfArchivedRows(std::move(parts), options);
  if (options.command == DiagCommand::ArchiveKpi)
    PrintSourceAlarmFigures(sources, options);
  else
    PrintSourceConditions(sources, options);
}

nlohmann::ordered_json InstantJson(const std::optional<std::int64_t>& instant) {
  if (!instant) return nullptr;
  return events::InstantText(*instant);
}

void Sources(const DiagOptions& options) {
  const std::vector<archive::ArchiveSource> sources =
      Take(Open(options, archive::ArchiveCreation::Refused)->Sources(), options);
  if (options.format == OutputFormat::Json) {
    nlohmann::ordered_json array = nlohmann::ordered_json::array();
    for (const archive::ArchiveSource& source : sources)
      array.push_back({{"source", source.source},
                       {"entries", source.entries},
                       {"first", InstantJson(source.first)},
                       {"last", InstantJson(source.last)},
                       {"lastAdd", InstantJson(source.lastAdd)}});
    WriteStandardOutput(array.dump(kJsonIndent, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n");
    return;
  }
  auto text = [](const std::optional<std::int64_t>& instant) {
    return instant ? events::InstantText(*instant) : std::string("-");
  };
  for (const archive::ArchiveSource& source : sources)
    WriteStandardOutput(source.source + "\t" + std::to_string(source.entries) + " entries\tfirst " + text(source.first) +
                        "\tlast " + text(source.last) + "\tlast add " + text(source.lastAdd) + "\n");
}

}  // namespace

void RunArchive(const DiagOptions& options) {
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
