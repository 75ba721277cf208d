/*
 * Writes a listing batch by batch, formatting each batch as a whole and cutting off what may
 * appear once. Finish comes after the last Write; `started` tells both whether a batch has gone
 * out.
 */
#include "tools/diag/diag_row_stream.h"

#include <string_view>

#include "tools/diag/diag_output.h"
#include "tools/diag/diag_readings.h"

namespace orvo::diag {
namespace {

// A JSON array of objects as FormatRows writes it: "[\n", the objects joined by ",\n", "\n]\n".
constexpr std::string_view kArrayStart = "[\n";
constexpr std::string_view kArraySeparator = ",\n";
constexpr std::string_view kArrayEnd = "\n]\n";

}  // namespace

CRowStream::CRowStream(OutputFormat outputFormat, events::SourceField sourceField, events::CsvCells csvCells)
    : format(outputFormat), source(sourceField), cells(csvCells), none(FormatRows({}, format, source, cells)) {}

void CRowStream::Write(const std::vector<events::EventRow>& rows) {
  if (rows.empty()) return;
  const std::string text = FormatRows(rows, format, source, cells);
  std::string_view part = text;
  if (format == OutputFormat::Json) {
    // Drops two characters in front and three behind; the early return above keeps the text of no
    // rows away from this cut.
    part = part.substr(kArrayStart.size(), part.size() - kArrayStart.size() - kArrayEnd.size());
    WriteStandardOutput(started ? kArraySeparator : kArrayStart);
  } else if (format == OutputFormat::Csv && started) {
    // `none` is the header alone, so its length is what a later batch must lose.
    part.remove_prefix(none.size());
  }
  WriteStandardOutput(part);
  started = true;
}

void CRowStream::Finish() {
  if (!started) return WriteStandardOutput(none);
  if (format == OutputFormat::Json) WriteStandardOutput(kArrayEnd);
}

}  // namespace orvo::diag
