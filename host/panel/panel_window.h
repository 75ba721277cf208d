#pragma once
#include <QImage>
#include <QMainWindow>
#include <QString>
#include <memory>
#include <optional>

#include "host/panel/feature_session.h"
#include "host/panel/panel_menus.h"
#include "host/panel/panel_options.h"
#include "host/panel/recent_files.h"
#include "interfaces/close_feature_command.h"
#include "platform/ui/qt/qt_backend.h"
#include "platform/ui/window.h"

class QLabel;
class QSettings;
class QStackedWidget;

namespace orvo::panel {

class CControlContainer;
class CFeaturePlaceholder;
class CHelpWindow;

// The panel's main window: the container of the diagnostic control and the host of its feature.
// It embeds the control of the open module-data file's feature session in its central area,
// serves the feature's help requests in its help window, and is the host application's main
// window to which the control posts its close command. Without an open feature it shows why, with
// the way back.
class CPanelWindow : public QMainWindow, public IPanelCommands, public platform::ui::IMessageHandler {
 public:
  // The command the control's close button posts to the host's main window.
  static constexpr std::uint16_t kCloseCommand = kCloseFeatureCommand;

  // Opens the options' file (the bundled sample without one). The backend must be installed and
  // must outlive the window; the settings keep the recent files.
  CPanelWindow(platform::ui::CQtBackend& backend, const PanelOptions& options, std::unique_ptr<QSettings> settings);
  ~CPanelWindow() override;

  // Opens the file's feature in place of the current one. A file that cannot be used, or a
  // control that cannot be embedded, is reported in a message box; an unusable file leaves the
  // current feature as it was.
  bool OpenFile(const QString& file);
  // Ends the feature as the close command does, and offers to open it again.
  void CloseFeature();
  void ReopenFeature();

  CFeatureSession* Session() const { return session.get(); }
  CHelpWindow& HelpWindow() const { return *helpWindow; }
  CPanelMenus& Menus() const { return *menus; }
  CFeaturePlaceholder& Placeholder() const { return *placeholder; }
  CControlContainer& Container() const { return *container; }
  // Whether the control is shown, rather than the placeholder.
  bool IsShowingControl() const;
  // The control's language as it reports it, or the chosen one while there is no control.
  QString LanguageName() const;
  // The folder the help pages are taken from, if any.
  std::optional<QString> HelpFolder() const;

  // The window as it looks once everything pending has been handled (shown first if hidden).
  QImage Screenshot();
  bool SaveScreenshot(const QString& file);

  // IPanelCommands
  void OpenModuleData() override;
  void OpenRecentFile(const QString& file) override;
  void ClearRecentFiles() override;
  void Reload() override;
  void Quit() override;
  void SelectLanguage(const QString& language) override;
  void AskLanguage() override;
  void SelectAccess(bool extended) override;
  void SelectResizable(bool resizable) override;
  void ShowHelp() override;
  void ShowAbout() override;

  // IMessageHandler: what is posted to the host's main window.
  std::optional<platform::ui::LResult> HandleMessage(const platform::ui::Message& message) override;

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void BuildStatusBar();
  void ShowHelpTopic(std::int32_t context);
  void ShowFeatureState();
  void Report(const QString& text);
  QColor AmbientColour() const;

  platform::ui::CQtBackend& backend;
  FeatureSettings featureSettings;
  std::optional<QString> helpFolderOption;
  QString applicationFolder;
  CRecentFiles recentFiles;
  QStackedWidget* pages = nullptr;
  CControlContainer* container = nullptr;
  CFeaturePlaceholder* placeholder = nullptr;
  CHelpWindow* helpWindow = nullptr;
  QLabel* moduleLabel = nullptr;
  QLabel* accessLabel = nullptr;
  QLabel* languageLabel = nullptr;
  std::unique_ptr<CPanelMenus> menus;
  std::unique_ptr<CFeatureSession> session;
  // Why the last file could not be opened, for the placeholder.
  QString openFailure;
  // The status bar's word that the shown feature is not offered, while it stands there.
  QString notOfferedMessage;
};

}  // namespace orvo::panel
