/*
 * Writes condition intervals as TSV, CSV or JSON, each with or without a source. Alone and
 * WithSources wrap the two kinds of input as Placed items, so one writer per format serves both
 * and puts the source first where there is one. TSV and CSV take their texts from Fields, while
 * JSON reads the interval itself to keep numbers as numbers and unset values as null.
 */
#include "host/events/condition_formats.h"

#include <array>

#include "host/events/event_formats.h"
#include "host/events/json_text.h"
#include "platform/text/utf.h"

namespace orvo::events {
namespace {

// The names stand in the order in which Fields gives the values, and there must be kFields of
// them.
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
  // The position of a field is its column. Tsv replaces the event at index 1, so moving it means
  // changing that line too.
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

// An interval as the formats take it, with its source where intervals of several are written.
struct Placed {
  // Both members refer into the caller's vector without a copy, so a Placed must not outlive it.
  const std::string* source;  // null when no source is written
  const ConditionInterval& interval;
};

std::vector<Placed> Alone(const std::vector<ConditionInterval>& intervals) {
  std::vector<Placed> placed;
  placed.reserve(intervals.size());
  for (const ConditionInterval& interval : intervals) placed.push_back({nullptr, interval});
  return placed;
}

std::vector<Placed> WithSources(const std::vector<SourcedInterval>& intervals) {
  std::vector<Placed> placed;
  placed.reserve(intervals.size());
  for (const SourcedInterval& sourced : intervals) placed.push_back({&sourced.source, sourced.interval});
  return placed;
}

std::string Tsv(const std::vector<Placed>& intervals) {
  std::string text;
  for (const auto& [source, interval] : intervals) {
    if (source) text += TerminalText(platform::FromUtf8(*source)) + "\t";
    std::array<std::string, kFields> fields = Fields(interval);
    // Taken afresh from the interval's own text, in place of the plain UTF-8 that Fields made; the
    // other columns are written as they are.
    fields[1] = TerminalText(interval.event);
    for (std::size_t i = 0; i < kFields; ++i) text += (i ? "\t" : "") + fields[i];
    text += '\n';
  }
  return text;
}

// `sourced` decides the header and the pointers decide the rows, so the two must agree. The flag
// is needed because an empty list still gets its header and has no item to show whether a source
// column belongs there.
std::string Csv(const std::vector<Placed>& intervals, bool sourced) {
  std::string text = (sourced ? "source," : "") + std::string(kCsvHeader) + kCsvLineEnd;
  for (const auto& [source, interval] : intervals) {
    if (source) text += CsvField(*source) + ",";
    const std::array<std::string, kFields> fields = Fields(interval);
    for (std::size_t i = 0; i < kFields; ++i) {
      if (i) text += ',';
      text += CsvField(fields[i]);
    }
    text += kCsvLineEnd;
  }
  return text;
}

std::string Json(const std::vector<Placed>& intervals) {
  // Starting from an array rather than a default value makes an empty list come out as [] and not
  // as null.
  nlohmann::ordered_json array = nlohmann::ordered_json::array();
  for (const auto& [source, interval] : intervals) {
    nlohmann::ordered_json object;
    if (source) object["source"] = *source;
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

}  // namespace

std::string FormatConditionsTsv(const std::vector<ConditionInterval>& intervals) { return Tsv(Alone(intervals)); }

std::string FormatConditionsCsv(const std::vector<ConditionInterval>& intervals) {
  return Csv(Alone(intervals), false);
}

std::string FormatConditionsJson(const std::vector<ConditionInterval>& intervals) { return Json(Alone(intervals)); }

std::string FormatSourcedConditionsTsv(const std::vector<SourcedInterval>& intervals) {
  return Tsv(WithSources(intervals));
}

std::string FormatSourcedConditionsCsv(const std::vector<SourcedInterval>& intervals) {
  return Csv(WithSources(intervals), true);
}

std::string FormatSourcedConditionsJson(const std::vector<SourcedInterval>& intervals) {
  return Json(WithSources(intervals));
}

}  // namespace orvo::events
