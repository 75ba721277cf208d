/*
 * Takes events from the files a command line names to text ready for output. ExpandFiles settles
 * which files are read, ReadBuffer opens a session of its own for one of them and takes its rows,
 * and FormatRows turns rows into the chosen format. RowDetailFor picks the detail to hand to
 * ReadBuffer, so that the rows hold what the format will need.
 */
#include "tools/diag/diag_readings.h"

#include <algorithm>
#include <cstdio>
#include <system_error>

namespace orvo::diag {

platform::CExpected<std::vector<std::filesystem::path>> ExpandFiles(const std::vector<std::string>& files) {
  std::vector<std::filesystem::path> expanded;
  for (const std::string& file : files) {
    std::error_code error;
    // A path that is no folder, or does not exist, is passed on unchecked.
    if (!std::filesystem::is_directory(file, error)) {
      expanded.emplace_back(file);
      continue;
    }
    std::vector<std::filesystem::path> inside;
    for (const auto& entry : std::filesystem::directory_iterator(file, error))
      if (entry.is_regular_file(error)) inside.push_back(entry.path());
    if (error) return platform::Failure{file + ": " + error.message(), error.value()};
    // A folder is listed in no fixed order, so its files are sorted on their own: b, dir (holding
    // 2 and 1), a becomes b, dir/1, dir/2, a.
    std::sort(inside.begin(), inside.end());
    expanded.insert(expanded.end(), inside.begin(), inside.end());
  }
  return expanded;
}

bool SeveralSources(const std::vector<std::string>& files) {
  std::error_code ignored;
  // A folder counts as several even with one file in it, so the layout does not hang on how many
  // it holds.
  return files.size() > 1 || (files.size() == 1 && std::filesystem::is_directory(files[0], ignored));
}

platform::CExpected<events::SourcedRows> ReadBuffer(const DiagOptions& options, const std::filesystem::path& file,
                               CDiagSession::RowDetail detail, events::BufferConditions* conditions) {
  // Open takes the path from options.file, so a copy carries this file's name there.
  DiagOptions one = options;
  one.file = file.string();
  const std::unique_ptr<CDiagSession> session = ORVO_TRY(CDiagSession::Open(one));
  events::SourcedRows read{session->SourceName(file), session->EventRows(detail), session->ShownDateForm()};
  for (events::EventRow& row : read.rows) row.source = read.source;
  if (conditions) *conditions = session->Conditions(options.conditions);
  return read;
}

std::string FormatRows(const std::vector<events::EventRow>& rows, OutputFormat format, events::SourceField source,
                       events::CsvCells cells) {
  if (format == OutputFormat::Json) return events::FormatJson(rows, source);
  if (format == OutputFormat::Csv) return events::FormatCsv(rows, source, cells);
  if (format == OutputFormat::Ndjson) return events::FormatNdjson(rows);
  return events::FormatTsv(rows, source);
}

void WarnUnreadable(std::size_t unreadableMoments) {
  if (unreadableMoments > 0)
    std::fprintf(stderr, "orvo-diag: %zu row(s) left out: their time and date could not be read\n", unreadableMoments);
}

CDiagSession::RowDetail RowDetailFor(OutputFormat format) {
  return format == OutputFormat::Json || format == OutputFormat::Csv || format == OutputFormat::Ndjson
             ? CDiagSession::RowDetail::WithDetails
             : CDiagSession::RowDetail::Cells;
}

}  // namespace orvo::diag
