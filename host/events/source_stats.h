#pragma once
#include <string>
#include <vector>

#include "host/events/event_stats.h"

namespace orvo::events {

// The counts of one source among several.
struct SourceStats {
  std::string source;
  EventStats stats;
};

// The counts of all sources together: sums, the earliest first and latest last moment, and the
// counts per event ID added up (the short text of the source that came first).
EventStats CombineEventStats(const std::vector<SourceStats>& sources);

// Each line of `text` indented by two spaces, as a source's figures stand under its name.
std::string IndentedLines(const std::string& text);

// Each source's counts under a line "source: NAME", then the overall ones under "overall:".
std::string FormatSourceStatsText(const std::vector<SourceStats>& sources);
// {"sources": [{"source": NAME, the fields of FormatStatsJson...}, ...], "overall": {...}}.
std::string FormatSourceStatsJson(const std::vector<SourceStats>& sources);

}  // namespace orvo::events
