#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "host/events/alarm_figures.h"
#include "host/events/condition_key.h"
#include "host/events/event_filter.h"
#include "host/events/event_formats.h"
#include "host/module_data_generator.h"
#include "platform/text/expected.h"

namespace orvo::diag {

enum class DiagCommand {
  List, Show, Export, Stats, Conditions, Kpi, Import, Generate, Diff,
  ArchiveAdd, ArchiveList, ArchiveStats, ArchiveConditions, ArchiveKpi, ArchiveSources, Help
};
enum class SortColumn { Number, Event };
// tsv is list's default, text that of show and stats.
enum class OutputFormat { Default, Tsv, Csv, Json, Ndjson };

// What the command line asked for. The view options apply, in this order, to list, show, export,
// stats, conditions and kpi: the language before connecting, the access mode, the time-difference box, Hex
// format, then the header clicks in the order given. The filters then pick from the rows shown.
struct DiagOptions {
  DiagCommand command = DiagCommand::Help;
  std::string file;                // the first of `files`
  std::vector<std::string> files;  // list, stats, archive add: each FILE or folder; diff: OLD and NEW
  int row = 0;           // show: 1-based, in the order shown
  std::string output;    // export, import ("" for standard output); "-" is standard output
  std::size_t count = 0; // generate
  std::uint32_t seed = 1;
  host::GeneratedBehaviour behaviour = host::GeneratedBehaviour::Uniform;  // generate
  host::GeneratedTexts texts = host::GeneratedTexts::Repeated;            // generate
  std::optional<std::string> language;
  bool extended = false;
  bool timeDiff = false;
  bool hex = false;
  std::vector<SortColumn> sorts;
  events::EventFilter filter;
  OutputFormat format = OutputFormat::Default;
  bool utf8 = false;
  bool follow = false;
  events::CsvCells csvCells = events::CsvCells::Guarded;
  std::string sinceLast;             // list: the cursor file, "" for none
  std::optional<std::string> db;     // archive: the DB given, else the default file
  std::vector<std::string> sources;  // archive add: the one name given; list and stats: those asked for
  std::vector<events::ConditionKey> conditions;  // keys named conditions besides those that go out
  events::AlarmFigureOptions alarmFigures;       // kpi
};

// Options may stand before, between or after the command's arguments. A command line that does
// not say what to do fails with one line saying why.
platform::CExpected<DiagOptions> ParseDiagOptions(const std::vector<std::string>& arguments);

extern const char* const kDiagUsage;

}  // namespace orvo::diag
