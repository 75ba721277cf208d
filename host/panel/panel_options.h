#pragma once
#include <QString>
#include <QStringList>
#include <optional>
#include <stdexcept>

namespace orvo::panel {

// What the command line asked of the panel.
struct PanelOptions {
  // The module-data file to open; none opens the bundled sample.
  std::optional<QString> file;
  // The control's language, set before it connects; none keeps the control's own ("ENGLISH").
  std::optional<QString> language;
  bool extended = false;
  // Renders the window into this picture and ends.
  std::optional<QString> screenshot;
  // Where the help pages lie; none looks beside the module-data file, then in the bundled samples.
  std::optional<QString> helpFolder;
  bool showUsage = false;
};

// A command line the panel cannot follow; the text says why.
class CPanelUsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The arguments without the program name.
PanelOptions ParsePanelOptions(const QStringList& arguments);

extern const char* const kPanelUsage;

// The folders that may hold the bundled samples, in the order they are tried: the share folder
// of an installation beside the program's bin folder, then the source tree the program was
// built from.
QStringList BundledSampleFolders(const QString& applicationFolder);

// The sample module-data file: the first bundled folder that has it, else the source tree's
// (whose absence the panel then reports like any missing file).
QString DefaultModuleDataFile(const QString& applicationFolder);

// The help folder for a module-data file: the "help" folder beside it when there is one, else
// the first bundled samples' help folder that exists, else none.
std::optional<QString> DefaultHelpFolder(const QString& moduleDataFile, const QString& applicationFolder);

}  // namespace orvo::panel
