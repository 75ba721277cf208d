#pragma once
#include <QString>
#include <QStringList>
#include <optional>

#include "platform/text/expected.h"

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
  // The saved view to open with.
  std::optional<QString> view;
  // The views of the buffer to show: "rates", "conditions", "figures".
  QStringList show;
  bool showUsage = false;
};

// The arguments without the program name. A command line the panel cannot follow fails with
// the text that says why.
platform::CExpected<PanelOptions> ParsePanelOptions(const QStringList& arguments);

extern const char* const kPanelUsage;

// The bundled samples: the share folder beside the program's bin folder, where an installation
// puts them and where the build tree links its source tree's samples.
QString BundledSamplesFolder(const QString& applicationFolder);

// The sample module-data file of the bundled samples (whose absence the panel reports like any
// missing file).
QString DefaultModuleDataFile(const QString& applicationFolder);

// The help folder for a module-data file: the "help" folder beside it when there is one, else
// the bundled samples' help folder when it exists, else none.
std::optional<QString> DefaultHelpFolder(const QString& moduleDataFile, const QString& applicationFolder);

}  // namespace orvo::panel
