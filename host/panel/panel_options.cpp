/*
 * Turns the panel's command line into a PanelOptions value and works out where the samples, the
 * default module-data file and the help pages lie. ParsePanelOptions goes through the arguments
 * once from left to right and stops with a failure at the first it cannot follow; it opens no file
 * and checks no path. DefaultModuleDataFile and DefaultHelpFolder both build on
 * BundledSamplesFolder, so the place of the samples is decided in one spot. Of the folder
 * functions only DefaultHelpFolder looks at the disk.
 */
#include "host/panel/panel_options.h"

#include <QDir>
#include <QFileInfo>
#include <string>

namespace orvo::panel {

const char* const kPanelUsage =
    "usage: orvo-panel [FILE] [--language NAME] [--extended] [--screenshot OUT.png] [--help-folder DIR]\n"
    "                  [--view NAME] [--show VIEWS] [--help]\n"
    "\n"
    "  FILE                the module-data file to serve, or an event log the control saved\n"
    "                      (default: the bundled samples/module-data.json)\n"
    "  --language NAME     the control's language: ENGLISH, GERMAN, FRENCH, SPANISH, ITALIAN,\n"
    "                      JAPANESE, CHINESE, or any other name\n"
    "  --extended          extended access (the Diagnostic_Ex data object)\n"
    "  --screenshot OUT    renders the window into the PNG file OUT and ends; needs no display\n"
    "  --help-folder DIR   the folder of the help pages (CONTEXT.html)\n"
    "  --view NAME         opens with the saved view NAME (its filters and view choices)\n"
    "  --show VIEWS        the views of the buffer to show beside the list, separated by commas:\n"
    "                      rates, conditions, figures\n"
    "  --help, -h          shows this text and ends\n"
    "\n"
    "The control is activated through the settings store: the folder $ORVO_SETTINGS_ROOT names,\n"
    "else the user's own store when it exists (${XDG_DATA_HOME:-~/.local/share}/orvo/settings),\n"
    "else the system's (/var/lib/orvo/settings). Its module must be registered there (orvo-regsvr)\n"
    "and SharedPath must name the folder of the language modules.\n";

namespace {

// The views are matched against this list exactly, case included, and the failure text is joined
// from it, so a name added here is accepted and named at once. The usage text lists them
// separately.
const QStringList kShownViews{QStringLiteral("rates"), QStringLiteral("conditions"), QStringLiteral("figures")};

// The value after the option at `index`, which moves on to it; none when the option is last.
std::optional<QString> TakeValue(const QStringList& arguments, qsizetype& index) {
  // The next argument is taken as it stands, even one that begins with a dash.
  if (index + 1 >= arguments.size()) return std::nullopt;
  return arguments[++index];
}

}  // namespace

platform::CExpected<PanelOptions> ParsePanelOptions(const QStringList& arguments) {
  using platform::Failure;
  PanelOptions options;
  for (qsizetype index = 0; index < arguments.size(); ++index) {
    const QString& argument = arguments[index];
    // An option with a single value only points this at its field, and the end of the loop fetches
    // the value. It stays null for an argument that its own branch has dealt with.
    std::optional<QString>* valued = nullptr;
    if (argument == QLatin1String("--language")) {
      valued = &options.language;
    } else if (argument == QLatin1String("--extended")) {
      options.extended = true;
    } else if (argument == QLatin1String("--screenshot")) {
      valued = &options.screenshot;
    } else if (argument == QLatin1String("--help-folder")) {
      valued = &options.helpFolder;
    } else if (argument == QLatin1String("--view")) {
      valued = &options.view;
    } else if (argument == QLatin1String("--show")) {
      // Fills a list, not an optional field, so it takes its value here. "rates, figures" is split
      // into "rates" and " figures", and trimming lets the second match. Empty parts are skipped,
      // and a second --show adds to the first.
      const std::optional<QString> views = TakeValue(arguments, index);
      if (!views) return Failure{argument.toStdString() + " needs a value"};
      for (const QString& view : views->split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        if (!kShownViews.contains(view.trimmed()))
          return Failure{"--show takes " + kShownViews.join(QLatin1Char(',')).toStdString() + ", not " +
                         view.toStdString()};
        options.show.push_back(view.trimmed());
      }
    } else if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
      // Parsing goes on, so a bad argument after --help still fails the whole command line.
      options.showUsage = true;
    } else if (argument.startsWith(QLatin1Char('-')) && argument != QLatin1String("-")) {
      // A lone "-" is let through and becomes the file name below.
      return Failure{"unknown option " + argument.toStdString()};
    } else if (options.file) {
      return Failure{"one file at a time, not also " + argument.toStdString()};
    } else {
      options.file = argument;
    }
    // `argument` still refers to the option after TakeValue has moved the index, so the failure
    // names the option. An option given twice keeps its last value.
    if (!valued) continue;
    *valued = TakeValue(arguments, index);
    if (!*valued) return Failure{argument.toStdString() + " needs a value"};
  }
  return options;
}

QString BundledSamplesFolder(const QString& applicationFolder) {
  // The ".." is resolved in the text alone: "/opt/orvo/bin" gives "/opt/orvo/share/orvo/samples",
  // whether or not that folder exists.
  return QDir::cleanPath(QDir(applicationFolder).filePath(QStringLiteral("../share/orvo/samples")));
}

QString DefaultModuleDataFile(const QString& applicationFolder) {
  return QDir(BundledSamplesFolder(applicationFolder)).filePath(QStringLiteral("module-data.json"));
}

std::optional<QString> DefaultHelpFolder(const QString& moduleDataFile, const QString& applicationFolder) {
  // In order of preference: for "/data/plant.json" the folder "/data/help" is tried first. A plain
  // file named "help" does not count, and the search goes on.
  const QStringList candidates{QFileInfo(moduleDataFile).dir().filePath(QStringLiteral("help")),
                               QDir(BundledSamplesFolder(applicationFolder)).filePath(QStringLiteral("help"))};
  for (const QString& candidate : candidates) {
    if (QFileInfo(candidate).isDir()) return QDir::cleanPath(candidate);
  }
  return std::nullopt;
}

}  // namespace orvo::panel
