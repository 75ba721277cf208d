/*
 * Turns the words of the command line into a DiagOptions, or into a failure whose message ends by
 * pointing to --help. ParseOrRefuse walks the words once, storing options in whatever order they
 * come and setting plain arguments aside. The command is known only after that walk, so the
 * format, the number of arguments and the fit of options to the command are checked afterwards.
 * Helpers that meet bad input throw through Refuse, and ParseDiagOptions, the way in, catches that
 * and returns it. The usage text repeats the commands and options by hand, so it has to change
 * along with the parser.
 */
#include "tools/diag/diag_options.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <map>
#include <string_view>

#include "host/events/moment_range.h"
#include "interfaces/buffer_limits.h"
#include "platform/text/utf.h"

namespace orvo::diag {

// Adjacent literals join into one string, so each line brings its own newline. The parser does not
// print it: for --help it only sets the command to Help.
const char* const kDiagUsage =
    "NAME\n"
    "  orvo-diag - the diagnostic-buffer control without a display: list, show, export, count,\n"
    "  import and follow a controller module's diagnostic buffer\n"
    "\n"
    "SYNOPSIS\n"
    "  orvo-diag list FILE... [view options] [filters] [--format tsv|csv|json|ndjson] [--raw-csv]\n"
    "                 [--follow] [--since-last CURSORFILE]\n"
    "  orvo-diag show FILE N [view options] [--format text|json]\n"
    "  orvo-diag export FILE OUT [view options]\n"
    "  orvo-diag export FILE OUT|- --utf8 [view options] [filters]\n"
    "  orvo-diag stats FILE... [view options] [filters] [--format text|json]\n"
    "  orvo-diag conditions FILE... [view options] [filters] [--format tsv|csv|json]\n"
    "  orvo-diag kpi FILE... [view options] [filters] [--format text|json]\n"
    "  orvo-diag diff OLD NEW [view options] [--format text|json]\n"
    "  orvo-diag archive add FILE... [--db DB] [--source NAME] [view options]\n"
    "  orvo-diag archive list [--db DB] [--source S]... [filters] [--format tsv|csv|json|ndjson]\n"
    "  orvo-diag archive stats [--db DB] [--source S]... [filters] [--format text|json]\n"
    "  orvo-diag archive conditions [--db DB] [--source S]... [filters] [--format tsv|csv|json]\n"
    "  orvo-diag archive kpi [--db DB] [--source S]... [filters] [--format text|json]\n"
    "  orvo-diag archive sources [--db DB] [--format text|json]\n"
    "  orvo-diag import LOG [OUT]\n"
    "  orvo-diag generate N [--seed S] [--scenario realistic] [--texts repeated|varied|distinct]\n"
    "  orvo-diag --help\n"
    "\n"
    "  FILE is a module-data file or an event log the control saved (told apart by content), or a\n"
    "  folder of them; a FILE or LOG of - is standard input. Rows of several FILEs are merged oldest\n"
    "  first by their instant, each with its source: the module's name, rack and slot, else the\n"
    "  file's name. Options may stand before or after the arguments.\n"
    "\n"
    "COMMANDS\n"
    "  list      the rows of the event list as shown: No., Time, Date, Event, tab-separated\n"
    "  show      clicks the N-th row shown and prints its position, event ID and details\n"
    "  export    presses Save and writes the event log (UTF-16) to OUT; with --utf8 the same\n"
    "            text in UTF-8, OUT may be - for standard output, and filters may pick entries\n"
    "  stats     the number of entries, first and last moment, counts per state and per event ID\n"
    "  conditions\n"
    "            one row per interval of a condition (incoming to outgoing entry), oldest first:\n"
    "            key, event, status (closed, active, unpaired), Nos., moments, duration, repeats;\n"
    "            of several FILEs, each paired on its own, merged by instant, source first\n"
    "  kpi       the alarm-management figures (rates, floods, chattering, fleeting, stale,\n"
    "            standing, top ten) beside their ISA-18.2 / EEMUA 191 references; of several\n"
    "            FILEs, each source's and then all together\n"
    "  import    reads an event log the control saved (Text or Hex, any language) and writes\n"
    "            a module-data file that shows the same to OUT or standard output\n"
    "  generate  writes a module-data file with N entries (0 to 99999) to standard output\n"
    "  diff      the entries NEW holds that OLD does not (new), those OLD holds that NEW does\n"
    "            not (overwritten), and the conditions that became active and that cleared\n"
    "  archive   keeps readings over time and sources in a database: add takes the entries it does\n"
    "            not hold yet and prints 'FILE: read N, added A, already held H'; list, stats,\n"
    "            conditions and kpi work over everything archived, each source's entries paired\n"
    "            as one buffer; sources names each source with its entries, first and last moment\n"
    "            and last add\n"
    "\n"
    "VIEW OPTIONS (applied in this order)\n"
    "  --language NAME   the control's language (ENGLISH, GERMAN, FRENCH, SPANISH, ITALIAN,\n"
    "                    JAPANESE, CHINESE), set before connecting\n"
    "  --extended        extended access (the Diagnostic_Ex data object)\n"
    "  --time-diff       checks 'Time including CPU/local time difference' (no shift with\n"
    "                    --extended)\n"
    "  --hex             clicks 'Hex'\n"
    "  --sort no|event   clicks the header of No. or Event; repeatable\n"
    "\n"
    "FILTERS (list, stats, conditions, kpi, export --utf8; all given must hold; rows keep their No.)\n"
    "  --grep TEXT, -g   TEXT in the event text, long text or labelled event ID, any case\n"
    "  --regex           --grep's TEXT is a regular expression (Perl-compatible, PCRE2)\n"
    "  --id ID[,ID...]   one of these event IDs (hexadecimal, with or without 16#)\n"
    "  --state S[,S...]  any of incoming, outgoing, internal, external (any case); repeated,\n"
    "                    each must hold\n"
    "  --since T         at or after T: YYYY-MM-DD[Thh[:mm[:ss[.mmm]]]] (a blank may stand for\n"
    "                    the T), today, yesterday, or -N s|min|h|d|w before now (-2h, -30min)\n"
    "  --until T         at or before T (to the end of the day, hour, minute or second T names)\n"
    "  --limit N         the first N rows, after the other filters\n"
    "  --tail N, -n N    the last N rows, after the other filters\n"
    "\n"
    "OTHER OPTIONS\n"
    "  --format F        list, archive list: tsv (default), csv, json or ndjson (one JSON object\n"
    "                    a line, with source and timestamp); conditions, archive conditions: tsv,\n"
    "                    csv or json; show, stats, kpi, diff, archive stats, archive kpi, archive\n"
    "                    sources: text (default) or json\n"
    "  --since-last C    list: only the entries no earlier run with the cursor file C printed;\n"
    "                    C is then updated (the first run prints all)\n"
    "  --db DB           archive: an SQLite file (default $XDG_DATA_HOME/orvo/archive.sqlite,\n"
    "                    made by the first add) or a postgresql:// URL\n"
    "  --source S        archive add: the name of the source (default: the module's name, rack\n"
    "                    and slot); archive list, stats, conditions and kpi: only this source,\n"
    "                    repeatable\n"
    "  --utf8            export: UTF-8 instead of UTF-16\n"
    "  --raw-csv         list --format csv: cells beginning with = + - @ tab or CR without the '\n"
    "                    put before them\n"
    "  --follow, -f      list: watch FILE and print new rows each time it changes, until\n"
    "                    Ctrl+C or FILE is removed\n"
    "  --seed S          generate: the seed of the invented data\n"
    "  --scenario realistic\n"
    "                    generate: conditions with durations, a flood, a chattering station,\n"
    "                    a fault still active, an outgoing entry whose incoming one is gone\n"
    "  --texts T         generate: repeated (default) gives every entry of an event its event's\n"
    "                    texts word for word, varied writes each entry's slot, channel and value\n"
    "                    into its texts, distinct makes every text of the file unique\n"
    "  --condition ID[,ID...]\n"
    "                    list, show (json), conditions, kpi: these event IDs' keys come and\n"
    "                    go even without an outgoing entry in the buffer\n"
    "  --alarms A        kpi: errors (default: incoming entries with an error flag) or incoming\n"
    "  --fleeting-ms N   kpi: a closed interval shorter than N ms is fleeting (default 1000)\n"
    "\n"
    "EXAMPLES\n"
    "  orvo-diag list buffer.json --state external --since 2009-03-07\n"
    "  orvo-diag list buffer.json --since -2h -g 'valve|pump' --regex -n 20\n"
    "  orvo-diag list buffer.json --format csv > buffer.csv\n"
    "  orvo-diag show buffer.json 3 --hex --format json\n"
    "  orvo-diag export buffer.json - --utf8 --grep pump\n"
    "  orvo-diag stats buffer.json --format json\n"
    "  orvo-diag conditions buffer.json --state external --format csv\n"
    "  orvo-diag kpi buffer.json --since 2009-03-07\n"
    "  orvo-diag import EventLog.txt buffer.json\n"
    "  orvo-diag list buffer.json --follow\n"
    "  orvo-diag list line1/ --format ndjson\n"
    "  orvo-diag diff monday.json tuesday.json\n"
    "  orvo-diag archive add buffer.json && orvo-diag archive list --since 2009-03-07\n"
    "\n"
    "ENVIRONMENT\n"
    "  ORVO_SETTINGS_ROOT  the settings store; the control's module must be registered there\n"
    "                      (orvo-regsvr) and SharedPath must name the language modules' folder.\n"
    "                      Unset or empty: the user's own store (orvo/settings in XDG_DATA_HOME,\n"
    "                      else ~/.local/share) when its folder exists, else /var/lib/orvo/settings\n"
    "\n"
    "EXIT STATUS\n"
    "  0 done, 1 the command failed (a message says why), 2 a bad command line\n";

namespace {

// Follows straight on the message, as in "no command given; see orvo-diag --help", so refusals are
// worded without a full stop.
constexpr const char* kHint = "; see orvo-diag --help";
// Compared exactly, so "german" is refused. The refusal in ParseOrRefuse spells the names out
// again and must be kept in step.
constexpr std::string_view kLanguages[] = {"ENGLISH", "GERMAN",   "FRENCH", "SPANISH",
                                           "ITALIAN", "JAPANESE", "CHINESE"};

// The arguments a command takes, its name included: at least, at most, and the short usage.
struct Arguments {
  // The command counts as one: a least of 2 for list means one FILE.
  std::size_t least;
  std::size_t most;
  std::string synopsis;
};
// No argument list is longer than this, so the upper limit never refuses.
constexpr std::size_t kAny = SIZE_MAX;
// Archive commands are listed under both words joined by a blank, the form ParseOrRefuse gives
// them before it looks here. A new command also needs its place in ParseFormat, CheckFitsCommand
// and the choices at the end of ParseOrRefuse, where one that is not named ends up as Export, or
// as ArchiveSources if it belongs to the archive.
const std::map<std::string, Arguments> kCommands = {
    {"list", {2, kAny, "orvo-diag list FILE... [options]"}},
    {"show", {3, 3, "orvo-diag show FILE N [options]"}},
    {"export", {3, 3, "orvo-diag export FILE OUT [options]"}},
    {"stats", {2, kAny, "orvo-diag stats FILE... [options]"}},
    {"conditions", {2, kAny, "orvo-diag conditions FILE... [options]"}},
    {"kpi", {2, kAny, "orvo-diag kpi FILE... [options]"}},
    {"import", {2, 3, "orvo-diag import LOG [OUT]"}},
    {"generate", {2, 2, "orvo-diag generate N [--seed S] [--scenario realistic] [--texts T]"}},
    {"diff", {3, 3, "orvo-diag diff OLD NEW [options]"}},
    {"archive add", {2, kAny, "orvo-diag archive add FILE... [options]"}},
    {"archive list", {1, 1, "orvo-diag archive list [options]"}},
    {"archive stats", {1, 1, "orvo-diag archive stats [options]"}},
    {"archive conditions", {1, 1, "orvo-diag archive conditions [options]"}},
    {"archive kpi", {1, 1, "orvo-diag archive kpi [options]"}},
    {"archive sources", {1, 1, "orvo-diag archive sources [options]"}},
};

// A command line refused deep inside the parsing below unwinds to ParseDiagOptions, which
// returns it; it never leaves this file.
struct UsageRefusal {
  std::string message;
};

// Being noreturn, it can stand as the last statement of a function that returns a value, as in
// ParseGeneratedTexts and ParseFormat.
[[noreturn]] void Refuse(const std::string& message) { throw UsageRefusal{message + kHint}; }

host::GeneratedTexts ParseGeneratedTexts(const std::string& kind) {
  if (kind == "repeated") return host::GeneratedTexts::Repeated;
  if (kind == "varied") return host::GeneratedTexts::Varied;
  if (kind == "distinct") return host::GeneratedTexts::Distinct;
  Refuse("--texts takes repeated, varied or distinct, not '" + kind + "'");
}

template <typename Number>
Number ParseNumber(const std::string& text, const char* what) {
  Number value{};
  // from_chars skips no blanks and takes no plus sign, and it takes a minus only for signed types.
  // So "-1" is refused here for --limit, but gets through for --fleeting-ms and N of show, which
  // check their range themselves.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be used up: "20x" gives 20 but stops at the x and is refused. A number too
  // large for the type, such as 4294967296 for --seed, is refused with the same message.
  if (error != std::errc() || end != text.data() + text.size() || text.empty())
    Refuse(std::string(what) + " must be a number, not '" + text + "'");
  return value;
}

// Bridges the parsers that return an expected value to the throwing style used here: the value is
// moved out, or the parser's own message is refused with the hint added.
template <typename T>
T Take(platform::CExpected<T> parsed) {
  if (!parsed) Refuse(parsed.Error());
  return std::move(*parsed);
}

bool IsOption(const std::string& argument) {
  // A lone "-" stands for standard input, and a minus before a digit begins a number, so neither
  // is an option. That way "show FILE -5" is told that rows count from 1, not that -5 is an
  // unknown option.
  return argument.size() > 1 && argument[0] == '-' && (argument[1] < '0' || argument[1] > '9');
}

// The options a command takes besides the view options.
void CheckFitsCommand(const DiagOptions& options, const std::string& command, bool filtersGiven) {
  // The four commands that work on intervals of conditions; they share the rules for filters and
  // --condition below.
  const bool figures = command == "conditions" || command == "kpi" || command == "archive conditions" ||
                       command == "archive kpi";
  // Commands that open FILEs through the control's view. archive add is among them, while the
  // other archive commands, import and generate are not, so "import LOG --hex" is refused.
  const bool viewCommand = command == "list" || command == "show" || command == "export" || command == "stats" ||
                           command == "conditions" || command == "kpi" || command == "diff" || command == "archive add";
  if (!viewCommand && (options.language || options.extended || options.timeDiff || options.hex || !options.sorts.empty()))
    Refuse("the view options do not apply to " + command);
  // export counts only with --utf8, so this reads options.utf8 and has to run after the whole
  // command line has been walked.
  const bool filters = command == "list" || command == "stats" || figures || (command == "export" && options.utf8) ||
                       command == "archive list" || command == "archive stats" || command == "archive conditions" ||
                       command == "archive kpi";
  // export has a message of its own because adding --utf8 would make the same filters acceptable.
  if (filtersGiven && !filters)
    Refuse(command == "export" ? "export takes filters only with --utf8" : "filters do not apply to " + command);
  if (options.utf8 && command != "export") Refuse("--utf8 applies to export only");
  if (options.follow && command != "list") Refuse("--follow applies to list only");
  if (!options.conditions.empty() && !figures && command != "list" && command != "show" && command != "diff")
    Refuse("--condition applies to list, show, diff, conditions, kpi, archive conditions and archive kpi");
  // A JSON array is complete only after its last row, while the other formats can go on line by
  // line. options.format must already be settled when this runs.
  if (options.follow && options.format == OutputFormat::Json)
    Refuse("--follow prints rows as they come: use --format tsv, csv or ndjson");
  // The blank belongs to the test: it matches the joined form "archive add".
  const bool archive = command.starts_with("archive ");
  if (options.db && !archive) Refuse("--db applies to archive only");
  // archive sources lists the sources themselves, so it takes no choice of them.
  if (!options.sources.empty() && (!archive || command == "archive sources"))
    Refuse("--source applies to archive add, list, stats, conditions and kpi");
  // The other archive commands may repeat --source to pick several; add files what it reads under
  // a single name.
  if (command == "archive add" && options.sources.size() > 1) Refuse("archive add takes one --source");
  if (!options.sinceLast.empty() && command != "list") Refuse("--since-last applies to list only");
  if (!options.sinceLast.empty() && options.follow) Refuse("--since-last and --follow do not go together");
}

// Which words are allowed depends on the command, so this runs only once the command is known. The
// result says nothing about a missing --format; the caller then leaves options.format as it was.
OutputFormat ParseFormat(const std::string& text, const std::string& command) {
  const bool conditions = command == "conditions" || command == "archive conditions";
  if (command == "list" || command == "archive list" || conditions) {
    if (text == "tsv") return OutputFormat::Tsv;
    if (text == "csv") return OutputFormat::Csv;
    if (text == "json") return OutputFormat::Json;
    // For the conditions commands ndjson falls through to the refusal, whose message leaves it out
    // of the choices.
    if (text == "ndjson" && !conditions) return OutputFormat::Ndjson;
    Refuse(command + (conditions ? " --format takes tsv, csv or json, not '"
                                              : " --format takes tsv, csv, json or ndjson, not '") +
           text + "'");
  }
  if (command == "show" || command == "stats" || command == "kpi" || command == "diff" || command == "archive stats" ||
      command == "archive kpi" || command == "archive sources") {
    // Text has no value of its own: it becomes Default, and the figure printers write text for
    // whatever is not Json.
    if (text == "text") return OutputFormat::Default;
    if (text == "json") return OutputFormat::Json;
    Refuse(command + " --format takes text or json, not '" + text + "'");
  }
  // Reached by export, import, generate and archive add, which have no choice of format.
  Refuse("--format does not apply to " + command);
}

// Declared ahead because ParseDiagOptions calls it before its definition.
DiagOptions ParseOrRefuse(const std::vector<std::string>& arguments);

}  // namespace

platform::CExpected<DiagOptions> ParseDiagOptions(const std::vector<std::string>& arguments) {
  try {
    // Only UsageRefusal is turned into a failure; another exception, such as running out of
    // memory, passes through to the caller.
    return ParseOrRefuse(arguments);
  } catch (const UsageRefusal& refusal) {
    return platform::Failure{refusal.message};
  }
}

namespace {

DiagOptions ParseOrRefuse(const std::vector<std::string>& arguments) {
  DiagOptions options;
  std::vector<std::string> positional;
  // Kept as typed until the command is known, since --format may stand before it: "--format csv
  // list FILE" is valid.
  std::optional<std::string> format;
  // Notes that a filter was written at all, so a command without filters can refuse it without
  // looking into each field. The two flags below do the same for their groups, which catches even
  // an option that was given its default value.
  bool filtersGiven = false;
  bool generatorOptionGiven = false;
  bool alarmFiguresGiven = false;
  bool regex = false;
  std::optional<std::string> grep;
  // Taken once, so that --since and --until reckon from the same moment: "today" in both means the
  // same day even if midnight passes between them.
  const std::int64_t now = events::LocalNowMilliseconds();
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    // Takes the next word whatever it looks like, which is what lets "--since -2h" work; by the
    // same rule "--grep --hex" searches for "--hex". It moves i on, so the loop does not see the
    // value again, and the reference it returns points into `arguments`.
    auto value = [&](const char* option) -> const std::string& {
      if (i + 1 >= arguments.size()) Refuse(std::string(option) + " needs a value");
      return arguments[++i];
    };
    // Ends the parsing at once, so what follows is not checked: "--help --bogus" shows the help. A
    // bad word before it is still refused first, and as the value of an option or after "--" it is
    // an ordinary word.
    if (argument == "--help" || argument == "-h") {
      options.command = DiagCommand::Help;
      return options;
    }
    if (argument == "--") {
      // Starts one past the "--" itself. The words after it are taken as arguments even if they
      // begin with a minus, so "list -- -old.json" names a file.
      positional.insert(positional.end(), arguments.begin() + static_cast<std::ptrdiff_t>(i + 1), arguments.end());
      break;
    }
    if (argument == "--language") {
      const std::string& language = value("--language");
      if (std::find(std::begin(kLanguages), std::end(kLanguages), language) == std::end(kLanguages))
        Refuse("unknown language '" + language +
               "' (ENGLISH, GERMAN, FRENCH, SPANISH, ITALIAN, JAPANESE or CHINESE)");
      options.language = language;
    } else if (argument == "--extended") {
      options.extended = true;
    } else if (argument == "--time-diff") {
      options.timeDiff = true;
    } else if (argument == "--hex") {
      options.hex = true;
    } else if (argument == "--sort") {
      const std::string& column = value("--sort");
      // Each --sort adds a click and their order is kept, so "--sort event --sort no" is two
      // clicks and not a replacement.
      if (column == "no")
        options.sorts.push_back(SortColumn::Number);
      else if (column == "event")
        options.sorts.push_back(SortColumn::Event);
      else
        Refuse("--sort takes no or event, not '" + column + "'");
    } else if (argument == "--seed") {
      // The type sets the range: 0 to 4294967295.
      options.seed = ParseNumber<std::uint32_t>(value("--seed"), "--seed");
      generatorOptionGiven = true;
    } else if (argument == "--scenario") {
      const std::string& scenario = value("--scenario");
      if (scenario != "realistic") Refuse("--scenario takes realistic, not '" + scenario + "'");
      options.behaviour = host::GeneratedBehaviour::Realistic;
      generatorOptionGiven = true;
    } else if (argument == "--texts") {
      options.texts = ParseGeneratedTexts(value("--texts"));
      generatorOptionGiven = true;
    } else if (argument == "--grep" || argument == "-g") {
      // A second --grep replaces the first. The text is kept here as typed as well as converted in
      // the filter, because --regex may come later and the pattern is compiled from this copy
      // after the loop.
      grep = value("--grep");
      options.filter.grep = platform::FromUtf8(*grep);
      filtersGiven = true;
    } else if (argument == "--regex") {
      regex = true;
    } else if (argument == "--id") {
      const std::vector<std::uint32_t> ids = Take(events::ParseEventIds(value("--id")));
      // Repeated --id options join one list: "--id 4302 --id 4303" means the same as "--id
      // 4302,4303".
      options.filter.ids.insert(options.filter.ids.end(), ids.begin(), ids.end());
      filtersGiven = true;
    } else if (argument == "--state") {
      // Unlike --id, each --state adds a group of its own: "--state incoming,outgoing --state
      // external" leaves two groups, and an entry must meet both.
      options.filter.states.push_back(Take(events::ParseStateConditions(value("--state"))));
      filtersGiven = true;
    } else if (argument == "--since") {
      // T names a span of time, not a point. --since takes its first moment and --until its last,
      // so the same date given to both covers that whole day.
      options.filter.since = Take(events::ParseMomentRange(value("--since"), now)).first;
      filtersGiven = true;
    } else if (argument == "--until") {
      options.filter.until = Take(events::ParseMomentRange(value("--until"), now)).last;
      filtersGiven = true;
    } else if (argument == "--limit") {
      options.filter.limit = ParseNumber<std::size_t>(value("--limit"), "--limit");
      filtersGiven = true;
    } else if (argument == "--tail" || argument == "-n") {
      // The refusal names the spelling that was typed, -n or --tail. `argument` stays bound to the
      // option's word although value() has moved i on.
      options.filter.tail = ParseNumber<std::size_t>(value(argument.c_str()), argument.c_str());
      filtersGiven = true;
    } else if (argument == "--condition") {
      const std::vector<events::ConditionKey> keys = Take(events::ParseConditionKeys(value("--condition")));
      // Not marked as a filter: it changes how entries are paired into intervals, not which rows
      // pass, so show and diff can take it although they refuse filters.
      options.conditions.insert(options.conditions.end(), keys.begin(), keys.end());
    } else if (argument == "--alarms") {
      const std::string& alarms = value("--alarms");
      if (alarms == "errors")
        options.alarmFigures.alarms = events::AlarmSelection::Errors;
      else if (alarms == "incoming")
        options.alarmFigures.alarms = events::AlarmSelection::Incoming;
      else
        Refuse("--alarms takes errors or incoming, not '" + alarms + "'");
      alarmFiguresGiven = true;
    } else if (argument == "--fleeting-ms") {
      options.alarmFigures.fleetingMs = ParseNumber<std::int64_t>(value("--fleeting-ms"), "--fleeting-ms");
      // The type is signed, so "-5" reaches this test as a number. 0 is allowed, and as no
      // interval is shorter than 0 ms, none then counts as fleeting.
      if (options.alarmFigures.fleetingMs < 0) Refuse("--fleeting-ms takes a number of milliseconds from 0 up");
      alarmFiguresGiven = true;
    } else if (argument == "--format") {
      // Given twice, the last one stands, and an earlier wrong one is never looked at.
      format = value("--format");
    } else if (argument == "--utf8") {
      options.utf8 = true;
    } else if (argument == "--follow" || argument == "-f") {
      options.follow = true;
    } else if (argument == "--raw-csv") {
      options.csvCells = events::CsvCells::Raw;
    } else if (argument == "--since-last") {
      options.sinceLast = value("--since-last");
      // An empty value must not get through: CheckFitsCommand reads an empty sinceLast as the
      // option not being given.
      if (options.sinceLast.empty()) Refuse("--since-last needs a file");
    } else if (argument == "--db") {
      options.db = value("--db");
      if (options.db->empty()) Refuse("--db needs a file or a postgresql:// URL");
    } else if (argument == "--source") {
      options.sources.push_back(value("--source"));
    } else if (IsOption(argument)) {
      // Must stay behind the named options, as it refuses whatever still looks like one.
      Refuse("unknown option " + argument);
    } else {
      positional.push_back(argument);
    }
  }
  // Also reached when the line holds options and nothing else.
  if (positional.empty()) Refuse("no command given");
  // The archive's commands are two words: the second is the archive's own command.
  if (positional[0] == "archive") {
    if (positional.size() < 2) Refuse("archive needs a command: add, list, stats, conditions, kpi or sources");
    // "archive", "add", "a.json" becomes "archive add", "a.json", so that from here on the command
    // is one word in front, as for the others, and the counts in kCommands fit.
    positional[1] = "archive " + positional[1];
    positional.erase(positional.begin());
  }
  // A reference into `positional`, so it may be bound only after the erase above, which shifts the
  // elements.
  const std::string& command = positional[0];
  const auto known = kCommands.find(command);
  if (known == kCommands.end()) Refuse("unknown command '" + command + "'");
  const Arguments& takes = known->second;
  // "show FILE" has two words where three are needed and is refused. The indexes into `positional`
  // used further down rely on this check.
  if (positional.size() < takes.least || positional.size() > takes.most)
    Refuse("wrong number of arguments for " + command + " (usage: " + takes.synopsis + ")");
  // import alone may leave its last argument out.
  const bool optionalOut = command == "import" && positional.size() == 3;
  // Has to come before the checks below: those for --raw-csv and --follow read the format settled
  // here.
  if (format) options.format = ParseFormat(*format, command);
  if (regex && !grep) Refuse("--regex says how to read --grep's TEXT; give --grep too");
  // A pattern that does not compile is refused here, before a file is opened. It is made from the
  // UTF-8 text as typed.
  if (regex) options.filter.pattern = Take(events::CGrepPattern::Compile(*grep));
  if (options.filter.limit && options.filter.tail) Refuse("--limit and --tail do not go together");
  if (options.csvCells == events::CsvCells::Raw && options.format != OutputFormat::Csv)
    Refuse("--raw-csv applies to --format csv only");
  // Runs before the choices by command below, so those can take it that the options given suit the
  // command.
  CheckFitsCommand(options, command, filtersGiven);
  if (generatorOptionGiven && command != "generate")
    Refuse("--seed, --scenario and --texts apply to generate only");
  if (alarmFiguresGiven && command != "kpi" && command != "archive kpi")
    Refuse("--alarms and --fleeting-ms apply to kpi and archive kpi only");
  if (command == "generate") {
    options.command = DiagCommand::Generate;
    // N may be 0; a negative one does not parse, as the type is unsigned.
    options.count = ParseNumber<std::size_t>(positional[1], "N");
    if (options.count > static_cast<std::size_t>(kMostBufferEntries))
      Refuse("N is at most " + std::to_string(kMostBufferEntries) + ", the most a controller's buffer holds");
    return options;
  }
  // These commands have no arguments after their name, so they must return before positional[1] is
  // read below.
  if (command.starts_with("archive ") && command != "archive add") {
    // The last choice needs no test: kCommands lets through no other archive command than sources.
    options.command = command == "archive list"         ? DiagCommand::ArchiveList
                      : command == "archive stats"      ? DiagCommand::ArchiveStats
                      : command == "archive conditions" ? DiagCommand::ArchiveConditions
                      : command == "archive kpi"        ? DiagCommand::ArchiveKpi
                                                        : DiagCommand::ArchiveSources;
    return options;
  }
  // Holds the arguments after the command whatever they mean: for show that includes N, and for
  // export and import OUT. Those commands have their FILE or LOG in options.file, while diff
  // relies on finding OLD and NEW as the first two here.
  options.files.assign(positional.begin() + 1, positional.end());
  options.file = positional[1];
  if (options.follow && options.file == "-") Refuse("--follow watches a file, not standard input");
  // list itself takes several FILEs, so the count in kCommands does not catch this.
  if (options.follow && options.files.size() > 1) Refuse("--follow watches one FILE");
  if (command == "list") {
    options.command = DiagCommand::List;
  } else if (command == "diff") {
    options.command = DiagCommand::Diff;
  } else if (command == "archive add") {
    options.command = DiagCommand::ArchiveAdd;
  } else if (command == "stats") {
    options.command = DiagCommand::Stats;
  } else if (command == "conditions") {
    options.command = DiagCommand::Conditions;
  } else if (command == "kpi") {
    options.command = DiagCommand::Kpi;
  } else if (command == "import") {
    options.command = DiagCommand::Import;
    // Without OUT options.output is left untouched, which the usage describes as writing to
    // standard output.
    if (optionalOut) options.output = positional[2];
  } else if (command == "show") {
    options.command = DiagCommand::Show;
    options.row = ParseNumber<int>(positional[2], "N");
    // Catches 0 and the negative numbers that IsOption lets through as arguments. Whether the row
    // exists is not known here, as no file has been read.
    if (options.row < 1) Refuse("N counts rows from 1");
  } else {
    // Only export is left at this point.
    options.command = DiagCommand::Export;
    options.output = positional[2];
    // Standard output gets the log as UTF-8 or not at all; the UTF-16 form needs a named OUT.
    if (options.output == "-" && !options.utf8) Refuse("export writes to standard output only with --utf8");
  }
  return options;
}

}  // namespace

}  // namespace orvo::diag
