#pragma once
#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <vector>

#include "host/panel/event_export.h"
#include "host/panel/event_search.h"

class QAction;
class QMenu;
class QMenuBar;

namespace orvo::panel {

// What the panel's menus ask of the panel.
class IPanelCommands {
 public:
  virtual ~IPanelCommands() = default;
  // Asks the user for a module-data file or a saved event log and opens it.
  virtual void OpenModuleData() = 0;
  virtual void OpenRecentFile(const QString& file) = 0;
  virtual void ClearRecentFiles() = 0;
  virtual void Reload() = 0;
  virtual void Quit() = 0;
  virtual void SelectLanguage(const QString& language) = 0;
  // Asks the user for a language name of their own.
  virtual void AskLanguage() = 0;
  virtual void SelectAccess(bool extended) = 0;
  virtual void SelectResizable(bool resizable) = 0;
  virtual void ShowHelp() = 0;
  virtual void ShowAbout() = 0;
  // Asks for a file name and writes the list there in the format.
  virtual void ExportList(ExportFormat format) = 0;
  virtual void ShowFindBar() = 0;
  virtual void FindAgain(SearchDirection direction) = 0;
  // The marked event as text, and the whole list tab-separated, on the clipboard.
  virtual void CopyEvent() = 0;
  virtual void CopyList() = 0;
  virtual void SelectWatchFile(bool watch) = 0;
};

// The menus of the panel's main window: File (Open..., Export, Reload, the recent files, Quit),
// Edit (Find, Find next, Find previous, Copy, Copy all), View (Language, Access, Resizable,
// Reload when the file changes) and Help (Help, About), with their accelerators.
// The menus show the panel's state; the panel tells them when it changes.
class CPanelMenus {
  Q_DECLARE_TR_FUNCTIONS(CPanelMenus)

 public:
  // The language names the Language menu offers by name.
  static const QStringList& LanguageNames();

  CPanelMenus(QMenuBar& menuBar, IPanelCommands& commands);

  // Gives every menu and entry its text in the panel's current language.
  void ApplyTexts();

  // Checks the language's entry, or Other... for a name of the user's own.
  void ShowLanguage(const QString& language);
  void ShowAccess(bool extended);
  void ShowResizable(bool resizable);
  void ShowWatchFile(bool watch);
  void ShowRecentFiles(const QStringList& files);
  // Reload, Help, Export, Find and Copy work only while a feature is open.
  void ShowFeatureOpen(bool open);

  QAction* OpenAction() const { return openAction; }
  QAction* ReloadAction() const { return reloadAction; }
  QAction* QuitAction() const { return quitAction; }
  QMenu* RecentMenu() const { return recentMenu; }
  // Null for a name the menu does not offer.
  QAction* LanguageAction(const QString& language) const;
  QAction* OtherLanguageAction() const { return otherLanguageAction; }
  QAction* AccessAction(bool extended) const { return extended ? extendedAction : standardAction; }
  QAction* ResizableAction() const { return resizableAction; }
  QAction* HelpAction() const { return helpAction; }
  QAction* AboutAction() const { return aboutAction; }
  QAction* ExportAction(ExportFormat format) const;
  QAction* FindAction() const { return findAction; }
  QAction* FindNextAction() const { return findNextAction; }
  QAction* FindPreviousAction() const { return findPreviousAction; }
  QAction* CopyAction() const { return copyAction; }
  QAction* CopyAllAction() const { return copyAllAction; }
  QAction* WatchFileAction() const { return watchFileAction; }
  // The menus other views of the panel add their entries to.
  QMenu* EditMenu() const { return editMenu; }
  QMenu* ViewMenu() const { return viewMenu; }

 private:
  void BuildFileMenu(QMenuBar& menuBar);
  void BuildEditMenu(QMenuBar& menuBar);
  void BuildViewMenu(QMenuBar& menuBar);
  void BuildHelpMenu(QMenuBar& menuBar);

  IPanelCommands& commands;
  QMenu* fileMenu = nullptr;
  QMenu* exportMenu = nullptr;
  QMenu* editMenu = nullptr;
  QMenu* viewMenu = nullptr;
  QMenu* languageMenu = nullptr;
  QMenu* accessMenu = nullptr;
  QMenu* helpMenu = nullptr;
  QAction* clearRecentAction = nullptr;
  QStringList recentFiles;
  QString shownLanguage;
  QAction* openAction = nullptr;
  QAction* reloadAction = nullptr;
  QAction* quitAction = nullptr;
  QMenu* recentMenu = nullptr;
  std::vector<QAction*> languageActions;
  QAction* otherLanguageAction = nullptr;
  QAction* standardAction = nullptr;
  QAction* extendedAction = nullptr;
  QAction* resizableAction = nullptr;
  QAction* helpAction = nullptr;
  QAction* aboutAction = nullptr;
  std::vector<QAction*> exportActions;
  QAction* findAction = nullptr;
  QAction* findNextAction = nullptr;
  QAction* findPreviousAction = nullptr;
  QAction* copyAction = nullptr;
  QAction* copyAllAction = nullptr;
  QAction* watchFileAction = nullptr;
};

}  // namespace orvo::panel
