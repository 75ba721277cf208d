#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "host/events/event_conditions.h"
#include "host/events/event_formats.h"
#include "host/events/merged_rows.h"
#include "platform/text/expected.h"
#include "tools/diag/diag_options.h"
#include "tools/diag/diag_session.h"

namespace orvo::diag {

// The files the command line names, each folder standing for the files in it, by name; the
// failure names a folder that cannot be read.
platform::CExpected<std::vector<std::filesystem::path>> ExpandFiles(const std::vector<std::string>& files);

// Whether the rows of the files carry their source in what is written: several files, or a folder.
bool SeveralSources(const std::vector<std::string>& files);

// One buffer's rows as the control lists them with the view options applied, each carrying the
// buffer's source, and how their shown texts read; and, when asked, the buffer's conditions. The
// failure says why the file cannot be shown (see CDiagSession::Open).
platform::CExpected<events::SourcedRows> ReadBuffer(const DiagOptions& options, const std::filesystem::path& file,
                               CDiagSession::RowDetail detail, events::BufferConditions* conditions = nullptr);

// The rows in the format asked for: tsv (the default), csv, json or ndjson.
std::string FormatRows(const std::vector<events::EventRow>& rows, OutputFormat format, events::SourceField source,
                       events::CsvCells cells = events::CsvCells::Guarded);

// Says on standard error how many rows the filters left out because their moment did not read.
void WarnUnreadable(std::size_t unreadableMoments);

// CSV and JSON carry the state and the details, which only a click on each row shows.
CDiagSession::RowDetail RowDetailFor(OutputFormat format);

}  // namespace orvo::diag
