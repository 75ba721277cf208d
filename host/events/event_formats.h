#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "host/events/event_row.h"

namespace orvo::events {


// Whether the rows' source is written: rows of several buffers, or of the archive, carry it.
enum class SourceField { Omitted, Written };

// The rows as list prints them by default: No., Time, Date and Event separated by tabs, one
// line each, each cell's control characters escaped as TabSeparatedCell spells them; the source,
// when written, before them.
std::string FormatTsv(const std::vector<EventRow>& rows, SourceField source = SourceField::Omitted);

// Whether a CSV cell that a spreadsheet would take for a formula (one beginning with =, +, -,
// @, a tab or a carriage return) is written with a ' before it, as careful writers do, or raw.
enum class CsvCells { Guarded, Raw };

// RFC 4180: a header row, then one record per row, CRLF after every record, a field quoted
// (its quotes doubled) when it holds a comma, a quote or a line break. The source, when written,
// is the first column; the timestamp (see event_instant.h, empty when the moment does not read)
// the last.
std::string FormatCsv(const std::vector<EventRow>& rows, SourceField source = SourceField::Omitted,
                      CsvCells cells = CsvCells::Guarded);

// One JSON array of the rows' objects, and one row's object, in UTF-8, each followed by a line
// feed. The fields: source (when written), no, count, time, date, event, eventId, incoming,
// internalError, externalError (null where the record is too short for a state line), stateText,
// longText, details, hex, timestamp (null when the moment does not read), and conditionKey,
// pairedWith and status as AttachConditions gave them (null where there is none).
std::string FormatJson(const std::vector<EventRow>& rows, SourceField source = SourceField::Omitted);
std::string FormatJsonObject(const EventRow& row);

// Line-delimited JSON: each row's object, source included, on a line of its own; no line holds a
// line break of its own, so a reader may take each line as it comes.
std::string FormatNdjson(const std::vector<EventRow>& rows);

// A field of a CSV record as FormatCsv writes it (every CSV the project writes takes its cells
// from here): a ' before a formula unless raw, quoted (its quotes doubled) when it holds a comma,
// a quote or a line break.
std::string CsvField(std::string_view text, CsvCells cells = CsvCells::Guarded);

// A text of the boxes with the platform's line ends turned into the terminal's.
std::string TerminalText(const std::u16string& text);

}  // namespace orvo::events
