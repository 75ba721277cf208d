#pragma once
#include <QCoreApplication>
#include <QImage>
#include <QMainWindow>
#include <QString>
#include <memory>
#include <optional>

#include "host/panel/feature_session.h"
#include "host/panel/panel_menus.h"
#include "host/panel/panel_options.h"
#include "host/panel/panel_preferences.h"
#include "host/panel/recent_files.h"
#include "interfaces/close_feature_command.h"
#include "platform/text/expected.h"
#include "platform/ui/qt/qt_backend.h"
#include "platform/ui/window.h"

class QLabel;
class QStackedWidget;
class QTranslator;

namespace orvo::panel {

class CBufferViews;
class CControlContainer;
class CFeaturePlaceholder;
class CFileReloadWatch;
class CFindBar;
class CHelpWindow;

// The panel's main window: the container of the diagnostic control and the host of its feature.
// It embeds the control of the open module-data file's feature session in its central area,
// serves the feature's help requests in its help window, and is the host application's main
// window to which the control posts its close command. Without an open feature it shows why, with
// the way back.
//
// It remembers its size and place and the folder last used in the panel's preferences (with the
// recent files: they are the user's own, not the machine's), watches the open file
// and reads it again when it is rewritten, and speaks the control's language.
class CPanelWindow : public QMainWindow, public IPanelCommands, public platform::ui::IMessageHandler {
  Q_DECLARE_TR_FUNCTIONS(CPanelWindow)

 public:
  // The command the control's close button posts to the host's main window.
  static constexpr std::uint16_t kCloseCommand = kCloseFeatureCommand;

  // Opens the options' file (the bundled sample without one). The backend must be installed and
  // must outlive the window; the preferences keep the recent files.
  CPanelWindow(platform::ui::CQtBackend& backend, const PanelOptions& options,
               std::unique_ptr<CPanelPreferences> preferences);
  ~CPanelWindow() override;

  // Opens the file's feature in place of the current one: a module-data file, or an event log
  // the control saved, read back as orvo-diag import reads it. A file that cannot be used, or a
  // control that cannot be embedded, is reported in a message box; an unusable file leaves the
  // current feature as it was.
  bool OpenFile(const QString& file);
  // Writes the list in the format to the file; false after telling the user why not.
  bool ExportTo(ExportFormat format, const QString& file);
  // Looks for the find bar's text from the marked row on; false when no row holds it.
  bool Find(SearchDirection direction);
  // Reads the open file again and presses Update, keeping the marked event marked when it is
  // still there. What File > Reload and the file watch do. A file that cannot be read (caught half
  // written, broken) leaves the rows of the last reading, marked as stale, and the status bar
  // says why.
  void ReloadFile();
  // Whether the rows shown are those of an earlier reading than the file now holds.
  bool IsStale() const { return !staleFailure.isEmpty(); }
  // Ends the feature as the close command does, and offers to open it again.
  void CloseFeature();
  void ReopenFeature();

  CFeatureSession* Session() const { return session.get(); }
  CHelpWindow& HelpWindow() const { return *helpWindow; }
  CPanelMenus& Menus() const { return *menus; }
  CFeaturePlaceholder& Placeholder() const { return *placeholder; }
  CControlContainer& Container() const { return *container; }
  CFindBar& FindBar() const { return *findBar; }
  CBufferViews& Views() const { return *views; }
  // The folder the open dialog starts in; the save dialogs start in SaveFolder of it.
  QString LastFolder() const { return lastFolder; }
  bool IsWatchingFile() const { return watchFile; }
  // Whether the control is shown, rather than the placeholder.
  bool IsShowingControl() const;
  // The control's language as it reports it, or the chosen one while there is no control.
  QString LanguageName() const;
  // The folder the help pages are taken from, if any.
  std::optional<QString> HelpFolder() const;

  // The version About names ("Version 1.0.0"), in the panel's language.
  static QString AboutVersion();

  // The window as it looks once everything pending has been handled (shown first if hidden).
  QImage Screenshot();
  // Writes the screenshot as a PNG file through the safe save: a file there before stays whole
  // when it cannot be written.
  platform::CExpected<void> SaveScreenshot(const QString& file);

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
  void ExportList(ExportFormat format) override;
  void ShowFindBar() override;
  void FindAgain(SearchDirection direction) override;
  void CopyEvent() override;
  void CopyList() override;
  void SelectWatchFile(bool watch) override;

  // IMessageHandler: what is posted to the host's main window.
  std::optional<platform::ui::LResult> HandleMessage(const platform::ui::Message& message) override;

 protected:
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // The panel's own texts and Qt's in the control's language, and the translators that give them.
  void ApplyLanguage();
  void WatchOpenFile();
  void RememberFolder(const QString& file);
  void BuildStatusBar();
  // Marks the rows as those of the last good reading, after the failure that kept them; an empty
  // failure takes the mark away.
  void ShowStale(const QString& failure);
  void ApplyStaleTexts();
  // Grows the window by the find bar's height when it shows, and gives that back when it hides.
  void MakeRoomForFindBar(bool shown);
  void ShowHelpTopic(std::int32_t context);
  // The window is kept no smaller than the control's smallest size in its language.
  void KeepControlWhole();
  void ShowFeatureState();
  // Why the open feature's list stays empty, or nothing when it need not.
  QString EmptyListReason() const;
  void Report(const QString& text);
  QColor AmbientColour() const;

  platform::ui::CQtBackend& backend;
  FeatureSettings featureSettings;
  std::optional<QString> helpFolderOption;
  QString applicationFolder;
  // Before everything that keeps a reference to them.
  std::unique_ptr<CPanelPreferences> preferences;
  std::unique_ptr<CRecentFiles> recentFiles;
  QStackedWidget* pages = nullptr;
  CControlContainer* container = nullptr;
  CFeaturePlaceholder* placeholder = nullptr;
  CHelpWindow* helpWindow = nullptr;
  QLabel* moduleLabel = nullptr;
  QLabel* accessLabel = nullptr;
  QLabel* languageLabel = nullptr;
  QLabel* staleLabel = nullptr;
  // Why the file could not be read again, while the rows are those of an earlier reading.
  QString staleFailure;
  CFindBar* findBar = nullptr;
  // How much the window grew for the find bar while it shows.
  int findBarRoom = 0;
  CFileReloadWatch* fileWatch = nullptr;
  bool watchFile = true;
  // Whether the files opened go into the recent files and the last folder.
  bool rememberFiles = true;
  QString lastFolder;
  std::unique_ptr<QTranslator> translator;
  // Qt's own texts (its dialogs' buttons and labels) in the same language.
  std::unique_ptr<QTranslator> qtTranslator;
  QString translatedLanguage;
  std::unique_ptr<CPanelMenus> menus;
  std::unique_ptr<CFeatureSession> session;
  std::unique_ptr<CBufferViews> views;
  // Why the last file could not be opened, for the placeholder.
  QString openFailure;
  // The status bar's word that the shown feature is not offered, while it stands there.
  QString notOfferedMessage;
};

}  // namespace orvo::panel
