#include "host/events/event_formats.h"

#include <string_view>

#include <nlohmann/json.hpp>

#include "host/events/control_escapes.h"
#include "host/events/event_instant.h"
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

nlohmann::ordered_json JsonFlag(const std::optional<EventState>& state, bool EventState::*flag) {
  if (!state) return nullptr;
  return (*state).*flag;
}

nlohmann::ordered_json RowObject(const EventRow& row, SourceField source) {
  nlohmann::ordered_json object;
  if (source == SourceField::Written) object["source"] = row.source;
  object["no"] = row.number;
  object["count"] = platform::WToI(row.count);
  object["time"] = platform::ToUtf8(row.time);
  object["date"] = platform::ToUtf8(row.date);
  object["event"] = platform::ToUtf8(row.event);
  object["eventId"] = platform::ToUtf8(row.eventId);
  object["incoming"] = JsonFlag(row.state, &EventState::incoming);
  object["internalError"] = JsonFlag(row.state, &EventState::internalError);
  object["externalError"] = JsonFlag(row.state, &EventState::externalError);
  object["stateText"] = row.state ? nlohmann::ordered_json(platform::ToUtf8(row.stateText)) : nullptr;
  object["longText"] = platform::ToUtf8(row.longText);
  object["details"] = platform::ToUtf8(row.details);
  object["hex"] = platform::ToUtf8(row.hex);
  const std::optional<EventInstant> instant = RowInstant(row);
  object["timestamp"] = instant ? nlohmann::ordered_json(instant->text) : nullptr;
  object["conditionKey"] =
      row.conditionKey.empty() ? nullptr : nlohmann::ordered_json(platform::ToUtf8(row.conditionKey));
  object["pairedWith"] = row.pairedWith ? nlohmann::ordered_json(*row.pairedWith) : nullptr;
  object["status"] =
      row.conditionStatus ? nlohmann::ordered_json(std::string(ConditionStatusName(*row.conditionStatus))) : nullptr;
  return object;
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
    if (const std::optional<EventInstant> instant = RowInstant(row)) text += instant->text;
    text += kCsvLineEnd;
  }
  return text;
}

std::string FormatJson(const std::vector<EventRow>& rows, SourceField source) {
  if (rows.empty()) return JsonText(nlohmann::ordered_json::array());
  // The array is written object by object, each as JsonText writes it, moved in by one level:
  // the same text as the whole array's, without a document of every row's fields held at once
  // (millions of blocks for a full buffer). A line break inside a JSON text is always escaped,
  // so every line feed of an object's text starts one of its lines.
  constexpr std::string_view kLevel = "  ";
  std::string text = "[\n";
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const std::string object = JsonText(RowObject(rows[r], source));
    text += kLevel;
    for (std::size_t start = 0; start < object.size();) {
      const std::size_t end = object.find('\n', start);
      text.append(object, start, end - start);
      start = end + 1;
      if (start < object.size()) {
        text += '\n';
        text += kLevel;
      }
    }
    text += r + 1 < rows.size() ? ",\n" : "\n";
  }
  text += "]\n";
  return text;
}

std::string FormatJsonObject(const EventRow& row) { return JsonText(RowObject(row, SourceField::Omitted)); }

std::string FormatNdjson(const std::vector<EventRow>& rows) {
  std::string text;
  for (const EventRow& row : rows) {
    // Compact JSON escapes every line break inside a text, so the object is one line.
    text += RowObject(row, SourceField::Written).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    text += '\n';
  }
  return text;
}

}  // namespace orvo::events
