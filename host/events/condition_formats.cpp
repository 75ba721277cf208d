#include "host/events/condition_formats.h"

#include <array>

#include "host/events/event_formats.h"
#include "host/events/json_text.h"
#include "platform/text/utf.h"

namespace orvo::events {
namespace {

constexpr const char* kCsvHeader =
    "condition_key,event,status,incoming_no,outgoing_no,incoming,outgoing,duration_ms,repeats";
constexpr const char* kCsvLineEnd = "\r\n";
constexpr std::size_t kFields = 9;

template <typename T>
std::string NumberText(const std::optional<T>& value) {
  return value ? std::to_string(*value) : std::string();
}

std::string MomentField(const std::optional<std::int64_t>& moment) {
  return moment ? MomentText(*moment) : std::string();
}

// The fields of one interval, empty where there is no value; the event text as UTF-8.
std::array<std::string, kFields> Fields(const ConditionInterval& interval) {
  return {platform::ToUtf8(interval.key.digits), platform::ToUtf8(interval.event),
          std::string(ConditionStatusName(interval.status)), NumberText(interval.incomingNo),
          NumberText(interval.outgoingNo), MomentField(interval.incoming), MomentField(interval.outgoing),
          NumberText(interval.durationMs), std::to_string(interval.repeats)};
}

template <typename T>
nlohmann::ordered_json JsonOrNull(const std::optional<T>& value) {
  if (!value) return nullptr;
  return *value;
}

nlohmann::ordered_json MomentJson(const std::optional<std::int64_t>& moment) {
  if (!moment) return nullptr;
  return MomentText(*moment);
}

}  // namespace

std::string FormatConditionsTsv(const std::vector<ConditionInterval>& intervals) {
  std::string text;
  for (const ConditionInterval& interval : intervals) {
    std::array<std::string, kFields> fields = Fields(interval);
    fields[1] = TerminalText(interval.event);
    for (std::size_t i = 0; i < kFields; ++i) text += (i ? "\t" : "") + fields[i];
    text += '\n';
  }
  return text;
}

std::string FormatConditionsCsv(const std::vector<ConditionInterval>& intervals) {
  std::string text = std::string(kCsvHeader) + kCsvLineEnd;
  for (const ConditionInterval& interval : intervals) {
    const std::array<std::string, kFields> fields = Fields(interval);
    for (std::size_t i = 0; i < kFields; ++i) {
      if (i) text += ',';
      text += CsvField(fields[i]);
    }
    text += kCsvLineEnd;
  }
  return text;
}

std::string FormatConditionsJson(const std::vector<ConditionInterval>& intervals) {
  nlohmann::ordered_json array = nlohmann::ordered_json::array();
  for (const ConditionInterval& interval : intervals) {
    nlohmann::ordered_json object;
    object["conditionKey"] = platform::ToUtf8(interval.key.digits);
    object["event"] = platform::ToUtf8(interval.event);
    object["status"] = std::string(ConditionStatusName(interval.status));
    object["incomingNo"] = JsonOrNull(interval.incomingNo);
    object["outgoingNo"] = JsonOrNull(interval.outgoingNo);
    object["incoming"] = MomentJson(interval.incoming);
    object["outgoing"] = MomentJson(interval.outgoing);
    object["durationMs"] = JsonOrNull(interval.durationMs);
    object["repeats"] = interval.repeats;
    array.push_back(std::move(object));
  }
  return JsonText(array);
}

}  // namespace orvo::events
