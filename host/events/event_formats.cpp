#include "host/events/event_formats.h"

#include <string_view>

#include <nlohmann/json.hpp>

#include "host/events/control_escapes.h"
#include "host/events/event_instant.h"
#include "host/events/event_row_json.h"
#include "host/events/json_text.h"
#include "platform/text/utf.h"
#include "platform/text/wide_integer.h"

namespace orvo::events {
namespace {

constexpr const char* kCsvHeader = "no,time,date,event,event_id,state,incoming,internal_error,external_error,timestamp";
constexpr const char* kCsvSourceHeader = "source,";
constexpr const char* kCsvLineEnd = "\r\n";

std::string CsvFlag(const std::optional<EventState>& state, bool EventState::*flag) {
  if (!state) return "";
  return (*state).*flag ? "true" : "false";
}

}  // namespace

std::string CsvField(std::string_view text, CsvCells cells) {
  const bool formula = cells == CsvCells::Guarded && !text.empty() &&
                       std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos;
  // Appended: a literal put before a temporary trips GCC 12's overlap check.
  std::string cell;
  if (formula) cell += '\'';
  cell += text;
  if (cell.find_first_of(",\"\r\n") == std::string::npos) return cell;
  std::string quoted = "\"";
  for (char c : cell) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

std::string TerminalText(const std::u16string& text) {
  std::string result = platform::ToUtf8(text);
  // Erasing one character at the match drops the carriage return and leaves the line feed, so the
  // search can go on from the same position. A carriage return on its own stays.
  std::string::size_type at = 0;
  while ((at = result.find("\r\n", at)) != std::string::npos) result.erase(at, 1);
  return result;
}

std::string FormatTsv(const std::vector<EventRow>& rows, SourceField source) {
  std::string text;
  for (const EventRow& row : rows) {
    if (source == SourceField::Written) text += TabSeparatedCell(platform::FromUtf8(row.source)) + "\t";
    text += std::to_string(row.number);
    for (const std::u16string* cell : {&row.time, &row.date, &row.event}) {
      text += '\t';
      text += TabSeparatedCell(*cell);
    }
    text += '\n';
  }
  return text;
}

std::string FormatCsv(const std::vector<EventRow>& rows, SourceField source, CsvCells cells) {
  std::string text = (source == SourceField::Written ? kCsvSourceHeader : "") + std::string(kCsvHeader) + kCsvLineEnd;
  CLocalZone zone;
  for (const EventRow& row : rows) {
    if (source == SourceField::Written) text += CsvField(row.source, cells) + ",";
    text += std::to_string(row.number);
    // Each field is appended after its comma: a comma put before a temporary trips GCC 12's
    // overlap check.
    for (const std::u16string* field : {&row.time, &row.date, &row.event, &row.eventId, &row.stateText}) {
      text += ',';
      text += CsvField(platform::ToUtf8(*field), cells);
    }
    for (bool EventState::*flag : {&EventState::incoming, &EventState::internalError, &EventState::externalError}) {
      text += ',';
      text += CsvFlag(row.state, flag);
    }
    text += ',';
    if (const std::optional<EventInstant> instant = RowInstant(row, zone)) text += instant->text;
    text += kCsvLineEnd;
  }
  return text;
}

std::string FormatJson(const std::vector<EventRow>& rows, SourceField source) {
  if (rows.empty()) return JsonText(nlohmann::ordered_json::array());
  // Each object is written into the array's text in place, moved in by one level: no document
  // of every row's fields is held (millions of blocks for a full buffer), nor one of each row.
  constexpr std::string_view kLevel = "  ";
  CLocalZone zone;
  std::string text = "[\n";
  std::size_t room = text.size();
  for (const EventRow& row : rows) room += RowJsonSizeHint(row);
  text.reserve(room);
  for (std::size_t r = 0; r < rows.size(); ++r) {
    text += kLevel;
    AppendRowJson(text, rows[r], source, JsonLayout::Indented, kLevel, zone);
    text += r + 1 < rows.size() ? ",\n" : "\n";
  }
  text += "]\n";
  return text;
}

std::string FormatJsonObject(const EventRow& row) {
  CLocalZone zone;
  std::string text;
  AppendRowJson(text, row, SourceField::Omitted, JsonLayout::Indented, "", zone);
  text += '\n';
  return text;
}

std::string FormatNdjson(const std::vector<EventRow>& rows) {
  std::string text;
  std::size_t room = 0;
  for (const EventRow& row : rows) room += RowJsonSizeHint(row);
  text.reserve(room);
  CLocalZone zone;
  for (const EventRow& row : rows) {
    // Compact JSON escapes every line break inside a text, so the object is one line.
    AppendRowJson(text, row, SourceField::Written, JsonLayout::Compact, "", zone);
    text += '\n';
  }
  return text;
}

}  // namespace orvo::events
