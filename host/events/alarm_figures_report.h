#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "host/events/alarm_figures.h"

namespace orvo::events {

// What a figure is judged against (ISA-18.2, and EEMUA 191, which draws the same lines), and
// whether its value keeps to it.
struct FigureReference {
  const char* text;
  bool within;
};

// One figure as a person reads it: its name (with "%1" standing for `nameNumber` where it has
// one), its value ("-" for none; fractions to at most three decimals) and its reference, if any.
struct AlarmFigureRow {
  const char* name;
  std::optional<std::int64_t> nameNumber;
  std::string value;
  std::optional<FigureReference> reference;
};
std::vector<AlarmFigureRow> AlarmFigureRows(const AlarmFigures& figures);

// The figures for a person: each beside its reference value from ISA-18.2 (and EEMUA 191, which
// draws the same lines) with "within" or "above", then the floods, chattering, fleeting, stale,
// standing and top ten sources one line each. Fractions to at most three decimals.
std::string FormatAlarmFiguresText(const AlarmFigures& figures);

// The figures only, as one JSON object: alarms, first, last, spanMinutes, averagePer10Min,
// averagePerHour, averagePerDay, intervals, peak10Min, intervalsOver10Pct, peakSliding10Min,
// floods, timeInFloodPct, chattering, fleeting, stale, standing, top and top10SharePct; null
// where a figure has no value, fractions rounded to three decimals.
std::string FormatAlarmFiguresJson(const AlarmFigures& figures);

}  // namespace orvo::events
