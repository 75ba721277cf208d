#pragma once
#include <QString>
#include <QStringList>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;

namespace orvo::panel {

// What the panel's menus ask of the panel.
class IPanelCommands {
 public:
  virtual ~IPanelCommands() = default;
  // Asks the user for a module-data file and opens it.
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
};

// The menus of the panel's main window: File (Open module data..., Reload, the recent files,
// Quit), View (Language, Access, Resizable) and Help (Help, About), with their accelerators.
// The menus show the panel's state; the panel tells them when it changes.
class CPanelMenus {
 public:
  // The language names the Language menu offers by name.
  static const QStringList& LanguageNames();

  CPanelMenus(QMenuBar& menuBar, IPanelCommands& commands);

  // Checks the language's entry, or Other... for a name of the user's own.
  void ShowLanguage(const QString& language);
  void ShowAccess(bool extended);
  void ShowResizable(bool resizable);
  void ShowRecentFiles(const QStringList& files);
  // Reload and Help work only while a feature is open.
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

 private:
  void BuildFileMenu(QMenuBar& menuBar);
  void BuildViewMenu(QMenuBar& menuBar);
  void BuildHelpMenu(QMenuBar& menuBar);

  IPanelCommands& commands;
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
};

}  // namespace orvo::panel
