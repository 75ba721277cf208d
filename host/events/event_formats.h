#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "host/events/event_row.h"

namespace orvo::events {

// The rows as list prints them by default: No., Time, Date and Event separated by tabs, one
// line each, each cell's control characters escaped as TabSeparatedCell spells them.
std::string FormatTsv(const std::vector<EventRow>& rows);

// Whether a CSV cell that a spreadsheet would take for a formula (one beginning with =, +, -,
// @, a tab or a carriage return) is written with a ' before it, as careful writers do, or raw.
enum class CsvCells { Guarded, Raw };

// RFC 4180: a header row, then one record per row, CRLF after every record, a field quoted
// (its quotes doubled) when it holds a comma, a quote or a line break.
std::string FormatCsv(const std::vector<EventRow>& rows, CsvCells cells = CsvCells::Guarded);
// One text cell of a CSV record as FormatCsv writes it (every CSV the project writes takes its
// cells from here).
std::string CsvField(std::string_view text, CsvCells cells = CsvCells::Guarded);

// One JSON array of the rows' objects, and one row's object, in UTF-8, each followed by a line
// feed. The fields: no, count, time, date, event, eventId, incoming, internalError,
// externalError (null where the record is too short for a state line), stateText, longText,
// details, hex, and conditionKey, pairedWith and status as AttachConditions gave them (null
// where there is none).
std::string FormatJson(const std::vector<EventRow>& rows);
std::string FormatJsonObject(const EventRow& row);

// A text of the boxes with the platform's line ends turned into the terminal's.
std::string TerminalText(const std::u16string& text);

}  // namespace orvo::events
