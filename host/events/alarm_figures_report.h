#pragma once
#include <string>

#include "host/events/alarm_figures.h"

namespace orvo::events {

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
