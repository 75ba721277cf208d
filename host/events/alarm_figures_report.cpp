/*
 * Turns one set of collected figures into rows, a plain text and a JSON object, without computing
 * any figure anew. AlarmFigureRows gives each figure its name, value text and verdict;
 * FormatAlarmFiguresText sets those rows in columns and puts the lists below them.
 * FormatAlarmFiguresJson bypasses the rows and reads the figures directly, so it carries no
 * verdicts. An unset figure ends as "-" in a row and as null in the JSON. Both outputs round
 * fractions through Rounded, so they agree on a value.
 */
#include "host/events/alarm_figures_report.h"

#include <cmath>
#include <cstdio>

#include "host/events/json_text.h"
#include "platform/text/utf.h"

namespace orvo::events {
namespace {

// Ten to the power of the decimals kept; the "%.3f" in NumberText has to change along with it.
constexpr double kDecimals = 1000.0;
constexpr int kNameWidth = 30;
constexpr int kValueWidth = 25;
constexpr int kVerdictWidth = 8;

// Halves go away from zero: 2.0625 becomes 2062.5, then 2063, then 2.063. Rounding here before
// printing keeps the text from settling such a half differently than the JSON does.
double Rounded(double value) { return std::round(value * kDecimals) / kDecimals; }

// A fraction to at most three decimals, without trailing zeros: 2, 2.5, 0.333.
std::string NumberText(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.3f", Rounded(value));
  std::string result = text;
  // Three decimals are printed, so a finite number has a point that stops the erasing: "10.000"
  // becomes "10." and then "10", keeping the zero before the point.
  result.erase(result.find_last_not_of('0') + 1);
  if (result.back() == '.') result.pop_back();
  return result;
}

std::string KeyText(const ConditionKey& key) { return platform::ToUtf8(key.digits); }

// A listed item's source, where the figures count several buffers together.
std::string SourcePrefix(const std::string& source) { return source.empty() ? "" : source + "  "; }

// The object of a listed item, its source first where there is one.
nlohmann::ordered_json ItemObject(const std::string& source) {
  nlohmann::ordered_json object = nlohmann::ordered_json::object();
  if (!source.empty()) object["source"] = source;
  return object;
}

using Reference = FigureReference;

// The width counts bytes. A text that fills or exceeds it is not cut but still gets one blank, so
// the next column shifts rather than running into it.
std::string Padded(std::string text, int width) {
  if (static_cast<int>(text.size()) < width) text.append(static_cast<std::size_t>(width) - text.size(), ' ');
  return text + " ";
}

// Puts the number in place of the first "%1": "fleeting (under %1 ms)" with 1000 reads "fleeting
// (under 1000 ms)". Without a number or a mark the name stays as it is.
std::string NameText(const AlarmFigureRow& row) {
  std::string name = row.name;
  const std::size_t mark = name.find("%1");
  if (row.nameNumber && mark != std::string::npos) name.replace(mark, 2, std::to_string(*row.nameNumber));
  return name;
}

// The value is padded only when a verdict follows, so a line without a reference ends right after
// its value.
std::string FigureLine(const AlarmFigureRow& row) {
  std::string line = Padded(NameText(row), kNameWidth) + (row.reference ? Padded(row.value, kValueWidth) : row.value);
  if (row.reference) line += Padded(row.reference->within ? "within" : "above", kVerdictWidth) + row.reference->text;
  return line + "\n";
}

AlarmFigureRow Row(const char* name, const std::string& value, std::optional<Reference> reference = std::nullopt) {
  return AlarmFigureRow{name, std::nullopt, value, reference};
}

// An unset value gives "-" and drops the reference. The reference argument is built before the
// call, though, so callers must test the value themselves before they dereference it for the
// verdict.
template <typename T, typename Text>
AlarmFigureRow Row(const char* name, const std::optional<T>& value, Text text,
                   std::optional<Reference> reference = std::nullopt) {
  if (!value) return Row(name, std::string("-"));
  return Row(name, text(*value), reference);
}

std::string Count(std::size_t value) { return std::to_string(value); }
std::string Percent(double value) { return NumberText(value) + " %"; }

// Without an outgoing number the "to No." part is left out: "No. 12  500 ms" instead of "No. 12 to
// No. 15  500 ms".
std::string IntervalLine(const AlarmInterval& interval) {
  std::string line =
      "  " + SourcePrefix(interval.source) + KeyText(interval.key) + "  No. " + std::to_string(interval.incomingNo);
  if (interval.outgoingNo) line += " to No. " + std::to_string(*interval.outgoingNo);
  return line + "  " + std::to_string(interval.durationMs) + " ms\n";
}

std::string Alarms(std::size_t count) { return std::to_string(count) + (count == 1 ? " alarm" : " alarms"); }

// The caller words the last part, which lets two lists share the line: "3 within 60 s" for
// chattering, "12.5 %" for the top ten.
std::string SourceLine(const AlarmSource& source, const std::string& figure) {
  return "  " + SourcePrefix(source.source) + KeyText(source.key) + "  " + platform::ToUtf8(source.event) + "  " +
         Alarms(source.alarms) + ", " +
         figure + "\n";
}

// An empty list gives no title either; FormatAlarmFiguresText relies on this to tell whether there
// is anything to list.
template <typename T, typename Line>
std::string ListLines(const char* title, const std::vector<T>& items, Line line) {
  if (items.empty()) return "";
  std::string text = std::string(title) + ":\n";
  for (const T& item : items) text += line(item);
  return text;
}

template <typename T>
nlohmann::ordered_json JsonOrNull(const std::optional<T>& value) {
  if (!value) return nullptr;
  return *value;
}

nlohmann::ordered_json FractionJson(const std::optional<double>& value) {
  if (!value) return nullptr;
  return Rounded(*value);
}

nlohmann::ordered_json MomentJson(const std::optional<std::int64_t>& moment) {
  if (!moment) return nullptr;
  return MomentText(*moment);
}

// When `withOutgoing` is false the "outgoingNo" key is left out altogether; when it is true an
// unset number is written as null.
nlohmann::ordered_json IntervalsJson(const std::vector<AlarmInterval>& intervals, bool withOutgoing) {
  nlohmann::ordered_json array = nlohmann::ordered_json::array();
  for (const AlarmInterval& interval : intervals) {
    nlohmann::ordered_json object = ItemObject(interval.source);
    object["conditionKey"] = KeyText(interval.key);
    object["incomingNo"] = interval.incomingNo;
    if (withOutgoing) object["outgoingNo"] = JsonOrNull(interval.outgoingNo);
    object["durationMs"] = interval.durationMs;
    array.push_back(std::move(object));
  }
  return array;
}

}  // namespace

// The order here is the order of the lines in the text. Each row is pushed whatever the figures
// hold, so a buffer without alarms gives the same rows, with "-" or 0 as values.
std::vector<AlarmFigureRow> AlarmFigureRows(const AlarmFigures& f) {
  std::vector<AlarmFigureRow> rows;
  rows.push_back(Row("alarms", Count(f.alarms)));
  rows.push_back(Row("first", f.first, [](std::int64_t m) { return MomentText(m); }));
  rows.push_back(Row("last", f.last, [](std::int64_t m) { return MomentText(m); }));
  rows.push_back(Row("span in minutes", f.spanMinutes, NumberText));
  // The limit itself is still within. The verdict takes the unrounded value: 2.0004 against 2
  // shows as "2" but counts as above.
  const auto average = [&](const char* name, const std::optional<double>& value, const char* reference, double most) {
    return Row(name, value, NumberText, value ? std::optional<Reference>({reference, *value <= most}) : std::nullopt);
  };
  rows.push_back(average("average per 10 minutes", f.averagePer10Min,
                         "up to 1 very likely acceptable, 2 the most manageable", 2));
  rows.push_back(
      average("average per hour", f.averagePerHour, "up to 6 very likely acceptable, 12 the most manageable", 12));
  // This limit is no exact multiple of the hourly one, as 12 an hour would make 288 a day: 295 a
  // day is within, while 12.3 an hour is above.
  rows.push_back(average("average per day", f.averagePerDay,
                         "up to 150 very likely acceptable, 300 the most manageable", 300));
  rows.push_back(Row("10-minute intervals", f.intervals, Count));
  rows.push_back(Row("peak in one interval", f.peak10Min, Count,
                     f.peak10Min ? std::optional<Reference>({"at most 10", *f.peak10Min <= 10}) : std::nullopt));
  // Strictly under, unlike the peak above: exactly 1 % is already "above", whereas a peak of
  // exactly 10 is "within".
  rows.push_back(Row("intervals over 10 alarms", f.intervalsOver10Pct, Percent,
                     f.intervalsOver10Pct ? std::optional<Reference>({"under 1 %", *f.intervalsOver10Pct < 1})
                                          : std::nullopt));
  rows.push_back(Row("peak in any 10 minutes", f.peakSliding10Min, Count));
  rows.push_back(Row("floods", Count(f.floods.size())));
  rows.push_back(Row("time in flood", f.timeInFloodPct, Percent,
                     f.timeInFloodPct ? std::optional<Reference>({"under 1 %", *f.timeInFloodPct < 1}) : std::nullopt));
  rows.push_back(Row("chattering", Count(f.chattering.size()), Reference{"none", f.chattering.empty()}));
  // Held in a variable because Row leaves `nameNumber` unset; the limit in the name is the one the
  // figures were collected with.
  AlarmFigureRow fleeting = Row("fleeting (under %1 ms)", Count(f.fleeting.size()), Reference{"none", f.fleeting.empty()});
  fleeting.nameNumber = f.options.fleetingMs;
  rows.push_back(fleeting);
  rows.push_back(Row("stale (over 24 hours)", Count(f.stale.size()), Reference{"none", f.stale.empty()}));
  rows.push_back(Row("standing", Count(f.standing.size())));
  // Only the upper end of the range is tested, so 0.5 % is within as well as 5 %.
  rows.push_back(Row("top ten share", f.top10SharePct, Percent,
                     f.top10SharePct ? std::optional<Reference>({"a small share, about 1 % to 5 % at most",
                                                                *f.top10SharePct <= 5})
                                     : std::nullopt));
  return rows;
}

std::string FormatAlarmFiguresText(const AlarmFigures& f) {
  const bool errors = f.options.alarms == AlarmSelection::Errors;
  std::string text = std::string("Alarms: ") +
                     (errors ? "the incoming entries with an internal or external error" : "every incoming entry") +
                     ". References: ISA-18.2 (IEC 62682), EEMUA 191.\n\n";
  for (const AlarmFigureRow& row : AlarmFigureRows(f)) text += FigureLine(row);

  std::string lists;
  lists += ListLines("floods", f.floods, [](const AlarmFlood& flood) {
    return "  " + MomentText(flood.start) + " to " + MomentText(flood.end) + "  " + Alarms(flood.alarms) +
           ", peak " + std::to_string(flood.peak10Min) + " in one interval\n";
  });
  lists += ListLines("chattering", f.chattering, [](const AlarmSource& source) {
    return SourceLine(source, std::to_string(source.max60s) + " within 60 s");
  });
  lists += ListLines("fleeting", f.fleeting, IntervalLine);
  lists += ListLines("stale", f.stale, IntervalLine);
  lists += ListLines("standing", f.standing, IntervalLine);
  lists += ListLines("top ten", f.top,
                     [](const AlarmSource& source) { return SourceLine(source, Percent(source.sharePct)); });
  // The lists are gathered apart so that the blank line before them appears only when at least one
  // of them has items.
  if (!lists.empty()) text += "\n" + lists;
  return text;
}

std::string FormatAlarmFiguresJson(const AlarmFigures& f) {
  nlohmann::ordered_json object;
  object["alarms"] = f.alarms;
  object["first"] = MomentJson(f.first);
  object["last"] = MomentJson(f.last);
  object["spanMinutes"] = FractionJson(f.spanMinutes);
  object["averagePer10Min"] = FractionJson(f.averagePer10Min);
  object["averagePerHour"] = FractionJson(f.averagePerHour);
  object["averagePerDay"] = FractionJson(f.averagePerDay);
  object["intervals"] = JsonOrNull(f.intervals);
  object["peak10Min"] = JsonOrNull(f.peak10Min);
  object["intervalsOver10Pct"] = FractionJson(f.intervalsOver10Pct);
  object["peakSliding10Min"] = JsonOrNull(f.peakSliding10Min);
  // An ordered_json object keeps its members in a vector, so adding a key can move them. This
  // reference must be done with before the next object[...] adds one; the same holds for
  // `chattering` and `top` below.
  nlohmann::ordered_json& floods = object["floods"] = nlohmann::ordered_json::array();
  for (const AlarmFlood& flood : f.floods)
    floods.push_back({{"start", MomentText(flood.start)},
                      {"end", MomentText(flood.end)},
                      {"alarms", flood.alarms},
                      {"peak10Min", flood.peak10Min}});
  object["timeInFloodPct"] = FractionJson(f.timeInFloodPct);
  nlohmann::ordered_json& chattering = object["chattering"] = nlohmann::ordered_json::array();
  for (const AlarmSource& source : f.chattering) {
    nlohmann::ordered_json item = ItemObject(source.source);
    // Merging adds these keys after a source that ItemObject may have put first; assigning the
    // list instead would lose it.
    item.update({{"conditionKey", KeyText(source.key)},
                 {"event", platform::ToUtf8(source.event)},
                 {"alarms", source.alarms},
                 {"max60s", source.max60s}});
    chattering.push_back(std::move(item));
  }
  object["fleeting"] = IntervalsJson(f.fleeting, true);
  object["stale"] = IntervalsJson(f.stale, false);
  object["standing"] = IntervalsJson(f.standing, false);
  nlohmann::ordered_json& top = object["top"] = nlohmann::ordered_json::array();
  for (const AlarmSource& source : f.top) {
    nlohmann::ordered_json item = ItemObject(source.source);
    item.update({{"conditionKey", KeyText(source.key)},
                 {"event", platform::ToUtf8(source.event)},
                 {"alarms", source.alarms},
                 {"sharePct", Rounded(source.sharePct)}});
    top.push_back(std::move(item));
  }
  object["top10SharePct"] = FractionJson(f.top10SharePct);
  return JsonText(object);
}

}  // namespace orvo::events
