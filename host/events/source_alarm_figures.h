#pragma once
#include <string>
#include <vector>

#include "host/events/alarm_figures.h"
#include "host/events/source_conditions.h"

namespace orvo::events {

// The alarm figures of several buffers: each source's own, then all sources' together
// (CollectAlarmFigures over them all).
struct SourceAlarmFigures {
  std::vector<std::pair<std::string, AlarmFigures>> sources;
  AlarmFigures overall;
};
SourceAlarmFigures CollectSourceAlarmFigures(std::span<const SourceConditions> sources,
                                             const AlarmFigureOptions& options);

// Each source's figures as FormatAlarmFiguresText writes them under a line "source: NAME", then
// the overall ones, whose listed items name their source, under "overall:".
std::string FormatSourceAlarmFiguresText(const SourceAlarmFigures& figures);
// {"sources": [{"source": NAME, the fields of FormatAlarmFiguresJson...}, ...], "overall": {...}},
// the overall lists' items with "source" as their first field.
std::string FormatSourceAlarmFiguresJson(const SourceAlarmFigures& figures);

}  // namespace orvo::events
