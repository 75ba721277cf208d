// orvo-panel: the reference host panel. It embeds the diagnostic control in its main window,
// serves a module-data file's data objects to it, and gives it help and the close command.
#include <QApplication>
#include <QStringList>
#include <cstdio>
#include <memory>

#include "host/panel/panel_options.h"
#include "host/panel/panel_preferences.h"
#include "host/panel/panel_window.h"
#include "host/panel/platform_notes.h"
#include "platform/file/termination_cleanup.h"
#include "platform/ui/backend.h"
#include "platform/ui/qt/qt_backend.h"
#include "platform/ui/qt/qt_prompts.h"

namespace {

// A screenshot is made offscreen, on a machine without a display as on one with it, unless the
// caller chose a platform.
void RenderScreenshotsOffscreen(const orvo::panel::PanelOptions& options) {
  if (options.screenshot && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
}

int Run(QApplication& application, const orvo::panel::PanelOptions& options) {
  platform::ui::CQtBackend backend;
  platform::ui::InstallBackend(&backend);
  // Nobody answers a message box while a screenshot is made: the boxes go to standard error.
  platform::ui::CScriptedPrompts unattended;
  unattended.EchoTo(stderr);
  if (options.screenshot) backend.SetPrompts(&unattended);

  int result = 0;
  {
    orvo::panel::CPanelWindow window(
        backend, options,
        std::make_unique<orvo::panel::CPanelPreferences>(orvo::panel::CPanelPreferences::DefaultFile()));
    if (options.screenshot) {
      if (const platform::CExpected<void> saved = window.SaveScreenshot(*options.screenshot); !saved) {
        std::fprintf(stderr, "orvo-panel: cannot write %s: %s\n", options.screenshot->toLocal8Bit().constData(),
                     saved.Error().c_str());
        result = 1;
      } else if (!window.Session()) {
        // The picture shows why; the caller learns it from the status.
        result = 1;
      }
    } else {
      window.show();
      result = application.exec();
    }
  }
  backend.SetPrompts(nullptr);
  platform::ui::InstallBackend(nullptr);
  return result;
}

}  // namespace

int main(int argc, char** argv) {
  // The command line is read before there is an application, so that --help and a usage error
  // need no display.
  QStringList arguments;
  for (int index = 1; index < argc; ++index) arguments.push_back(QString::fromLocal8Bit(argv[index]));
  const platform::CExpected<orvo::panel::PanelOptions> parsed = orvo::panel::ParsePanelOptions(arguments);
  if (!parsed) {
    std::fprintf(stderr, "orvo-panel: %s; see orvo-panel --help\n", parsed.Error().c_str());
    return 2;
  }
  const orvo::panel::PanelOptions& options = *parsed;
  if (options.showUsage) {
    std::fputs(orvo::panel::kPanelUsage, stdout);
    return 0;
  }

  orvo::panel::InstallPlatformNoteFilter();
  // The scratch folder of an export and the panel's own saves go with the panel when it is ended.
  platform::file::RemoveLeftoversOnTermination();
  RenderScreenshotsOffscreen(options);
  QApplication application(argc, argv);
  QApplication::setOrganizationName(QStringLiteral("Orvo"));
  QApplication::setApplicationName(QStringLiteral("orvo-panel"));
  return Run(application, options);
}
