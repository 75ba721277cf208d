/*
 * Puts the alarm figures of several sources side by side and renders them as text or JSON.
 * Collecting fills one result per source, in input order, plus an overall one; both renderers
 * reuse the single-buffer formatters on each part.
 */
#include "host/events/source_alarm_figures.h"

#include <nlohmann/json.hpp>

#include "host/events/alarm_figures_report.h"
#include "host/events/json_text.h"
#include "host/events/source_stats.h"

namespace orvo::events {

SourceAlarmFigures CollectSourceAlarmFigures(std::span<const SourceConditions> sources,
                                             const AlarmFigureOptions& options) {
  SourceAlarmFigures figures;
  for (const SourceConditions& source : sources)
    figures.sources.emplace_back(source.source,
                                 CollectAlarmFigures(source.conditions, source.passingNumbers, options));
  // Worked out from the conditions of all sources again, not by adding up the figures collected
  // above.
  figures.overall = CollectAlarmFigures(sources, options);
  return figures;
}

std::string FormatSourceAlarmFiguresText(const SourceAlarmFigures& figures) {
  std::string text;
  for (const auto& [source, own] : figures.sources)
    text += "source: " + source + "\n" + IndentedLines(FormatAlarmFiguresText(own));
  return text + "overall:\n" + IndentedLines(FormatAlarmFiguresText(figures.overall));
}

std::string FormatSourceAlarmFiguresJson(const SourceAlarmFigures& figures) {
  nlohmann::ordered_json object;
  // The reference points into object, whose ordered members sit in a vector, so adding "overall"
  // may move them; finish filling the list before that.
  nlohmann::ordered_json& list = object["sources"] = nlohmann::ordered_json::array();
  for (const auto& [source, own] : figures.sources) {
    nlohmann::ordered_json entry;
    entry["source"] = source;
    // Merges the parsed fields in after "source", which stays first because ordered_json keeps
    // insertion order.
    entry.update(nlohmann::ordered_json::parse(FormatAlarmFiguresJson(own)));
    list.push_back(std::move(entry));
  }
  object["overall"] = nlohmann::ordered_json::parse(FormatAlarmFiguresJson(figures.overall));
  return JsonText(object);
}

}  // namespace orvo::events
