/*
 * Builds the menu bar once and sends each choice to the panel through IPanelCommands; the menus
 * carry out no command themselves. The entries are created without texts, and ApplyTexts names
 * them, at the end of construction and again after a change of language. In the other direction
 * the panel reports its state through the Show methods, which must set check marks without issuing
 * the command again. The recent files and the shown language are remembered because their entries
 * have to be rebuilt with the texts.
 */
#include "host/panel/panel_menus.h"

#include <QAction>
#include <QActionGroup>
#include <QDir>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace orvo::panel {
namespace {

// A menu entry shows an ampersand that is part of a file name as it is.
QString EscapedForMenu(QString text) { return text.replace(QLatin1Char('&'), QStringLiteral("&&")); }

// The order is shared: BuildFileMenu fills exportActions in it, ApplyTexts names the entries by
// index and ExportAction searches by it. Json, for example, is index 1 in all three, so a new or
// moved format needs its text moved too.
constexpr ExportFormat kExportFormats[] = {ExportFormat::Csv, ExportFormat::Json, ExportFormat::Utf8Text};

}  // namespace

const QStringList& CPanelMenus::LanguageNames() {
  // These are the names handed to SelectLanguage and compared in LanguageAction, so they stay
  // untranslated.
  static const QStringList names{QStringLiteral("ENGLISH"), QStringLiteral("GERMAN"),   QStringLiteral("FRENCH"),
                                 QStringLiteral("SPANISH"), QStringLiteral("ITALIAN"),  QStringLiteral("JAPANESE"),
                                 QStringLiteral("CHINESE")};
  return names;
}

// The actions' lambdas hold this object and reach the commands through it, so both must live as
// long as the menu bar can trigger an action. ApplyTexts comes last because it writes to entries
// of all four menus.
CPanelMenus::CPanelMenus(QMenuBar& menuBar, IPanelCommands& panelCommands) : commands(panelCommands) {
  BuildFileMenu(menuBar);
  BuildEditMenu(menuBar);
  BuildViewMenu(menuBar);
  BuildHelpMenu(menuBar);
  ApplyTexts();
}

void CPanelMenus::BuildFileMenu(QMenuBar& menuBar) {
  fileMenu = menuBar.addMenu(QString());
  openAction = fileMenu->addAction(QString(), [this] { commands.OpenModuleData(); });
  openAction->setShortcut(QKeySequence::Open);
  exportMenu = fileMenu->addMenu(QString());
  for (const ExportFormat format : kExportFormats)
    exportActions.push_back(exportMenu->addAction(QString(), [this, format] { commands.ExportList(format); }));
  reloadAction = fileMenu->addAction(QString(), [this] { commands.Reload(); });
  reloadAction->setShortcuts({QKeySequence(Qt::Key_F5), QKeySequence(Qt::CTRL | Qt::Key_R)});
  fileMenu->addSeparator();
  recentMenu = fileMenu->addMenu(QString());
  fileMenu->addSeparator();
  quitAction = fileMenu->addAction(QString(), [this] { commands.Quit(); });
  quitAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
  // With the role set outright, Qt need not guess it from the translated text when it places the
  // entry in the macOS application menu.
  quitAction->setMenuRole(QAction::QuitRole);
  ShowRecentFiles({});
}

void CPanelMenus::BuildEditMenu(QMenuBar& menuBar) {
  editMenu = menuBar.addMenu(QString());
  findAction = editMenu->addAction(QString(), [this] { commands.ShowFindBar(); });
  findAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
  findNextAction = editMenu->addAction(QString(), [this] { commands.FindAgain(SearchDirection::Next); });
  findNextAction->setShortcut(QKeySequence(Qt::Key_F3));
  findPreviousAction = editMenu->addAction(QString(), [this] { commands.FindAgain(SearchDirection::Previous); });
  findPreviousAction->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F3));
  editMenu->addSeparator();
  copyAction = editMenu->addAction(QString(), [this] { commands.CopyEvent(); });
  copyAction->setShortcut(QKeySequence::Copy);
  copyAllAction = editMenu->addAction(QString(), [this] { commands.CopyList(); });
}

void CPanelMenus::BuildViewMenu(QMenuBar& menuBar) {
  viewMenu = menuBar.addMenu(QString());

  languageMenu = viewMenu->addMenu(QString());
  // An action group is exclusive by default: checking one entry clears the one before. Other...
  // joins the same group below, so a name of the user's own clears the listed languages.
  auto* languages = new QActionGroup(languageMenu);
  for (const QString& name : LanguageNames()) {
    QAction* action = languageMenu->addAction(QLatin1Char('&') + name, [this, name] { commands.SelectLanguage(name); });
    action->setCheckable(true);
    // The text carries an ampersand for the accelerator, so the plain name is kept as data for
    // LanguageAction to compare.
    action->setData(name);
    languages->addAction(action);
    languageActions.push_back(action);
  }
  languageMenu->addSeparator();
  otherLanguageAction = languageMenu->addAction(QString(), [this] { commands.AskLanguage(); });
  // A click checks this entry before the user has named a language; a call of ShowLanguage with
  // the current language puts the mark back where it belongs.
  otherLanguageAction->setCheckable(true);
  languages->addAction(otherLanguageAction);

  accessMenu = viewMenu->addMenu(QString());
  auto* modes = new QActionGroup(accessMenu);
  standardAction = accessMenu->addAction(QString(), [this] { commands.SelectAccess(false); });
  extendedAction = accessMenu->addAction(QString(), [this] { commands.SelectAccess(true); });
  for (QAction* action : {standardAction, extendedAction}) {
    action->setCheckable(true);
    modes->addAction(action);
  }

  resizableAction = viewMenu->addAction(QString());
  resizableAction->setCheckable(true);
  // toggled reports each change of the check mark, also one made by setChecked, which is why
  // ShowResizable blocks signals. The language and access entries use triggered, which setChecked
  // does not emit.
  QObject::connect(resizableAction, &QAction::toggled, resizableAction,
                   [this](bool checked) { commands.SelectResizable(checked); });
  watchFileAction = viewMenu->addAction(QString());
  watchFileAction->setCheckable(true);
  QObject::connect(watchFileAction, &QAction::toggled, watchFileAction,
                   [this](bool checked) { commands.SelectWatchFile(checked); });
}

void CPanelMenus::BuildHelpMenu(QMenuBar& menuBar) {
  helpMenu = menuBar.addMenu(QString());
  helpAction = helpMenu->addAction(QString(), [this] { commands.ShowHelp(); });
  helpAction->setShortcut(QKeySequence(Qt::Key_F1));
  aboutAction = helpMenu->addAction(QString(), [this] { commands.ShowAbout(); });
  aboutAction->setMenuRole(QAction::AboutRole);
}

void CPanelMenus::ApplyTexts() {
  fileMenu->setTitle(tr("&File"));
  openAction->setText(tr("&Open..."));
  exportMenu->setTitle(tr("&Export"));
  exportActions[0]->setText(tr("As &CSV..."));
  exportActions[1]->setText(tr("As &JSON..."));
  exportActions[2]->setText(tr("As UTF-8 &text..."));
  reloadAction->setText(tr("&Reload"));
  recentMenu->setTitle(tr("Recent &files"));
  quitAction->setText(tr("&Quit"));
  editMenu->setTitle(tr("&Edit"));
  findAction->setText(tr("&Find..."));
  findNextAction->setText(tr("Find &next"));
  findPreviousAction->setText(tr("Find &previous"));
  copyAction->setText(tr("&Copy"));
  copyAllAction->setText(tr("Copy &all"));
  viewMenu->setTitle(tr("&View"));
  languageMenu->setTitle(tr("&Language"));
  accessMenu->setTitle(tr("&Access"));
  standardAction->setText(tr("&Standard"));
  extendedAction->setText(tr("&Extended"));
  resizableAction->setText(tr("&Resizable"));
  watchFileAction->setText(tr("Reload when the file &changes"));
  helpMenu->setTitle(tr("&Help"));
  helpAction->setText(tr("&Help"));
  aboutAction->setText(tr("&About Orvo Panel"));
  // The recent menu's Clear entry and the text of Other... depend on state as well as on language,
  // so both are made again from the remembered values.
  ShowRecentFiles(recentFiles);
  ShowLanguage(shownLanguage);
}

void CPanelMenus::ShowLanguage(const QString& language) {
  shownLanguage = language;
  // ENGLISH checks its own entry and leaves Other... plain. A name outside the list, say DUTCH,
  // checks Other and shows as "Other (DUTCH)...". An empty name also checks Other, but without
  // brackets.
  QAction* action = LanguageAction(language);
  (action ? action : otherLanguageAction)->setChecked(true);
  otherLanguageAction->setText(action || language.isEmpty() ? tr("&Other...")
                                                            : tr("&Other (%1)...").arg(EscapedForMenu(language)));
}

// The group clears the other mode, and no command is issued, since setChecked does not emit
// triggered.
void CPanelMenus::ShowAccess(bool extended) { AccessAction(extended)->setChecked(true); }

void CPanelMenus::ShowResizable(bool resizable) {
  // Without the blocker, showing the state would call SelectResizable as if the user had chosen
  // it.
  const QSignalBlocker quiet(resizableAction);
  resizableAction->setChecked(resizable);
}

void CPanelMenus::ShowWatchFile(bool watch) {
  // Blocked for the same reason, here to keep SelectWatchFile from being called.
  const QSignalBlocker quiet(watchFileAction);
  watchFileAction->setChecked(watch);
}

void CPanelMenus::ShowRecentFiles(const QStringList& files) {
  // ApplyTexts passes recentFiles itself; assigning it to itself leaves the list as it is.
  recentFiles = files;
  // Deletes the menu's own actions, the old Clear entry among them, so clearRecentAction must be
  // set anew below.
  recentMenu->clear();
  int number = 1;
  for (const QString& file : files) {
    // The first nine files get their number as accelerator, as in "&3 /data/a.json"; from the
    // tenth on the label is the path alone, since a single key cannot stand for two digits.
    const QString label = (number < 10 ? QStringLiteral("&%1 ").arg(number) : QString()) +
                          EscapedForMenu(QDir::toNativeSeparators(file));
    QAction* action = recentMenu->addAction(label, [this, file] { commands.OpenRecentFile(file); });
    // The label has native separators and doubled ampersands, so the path is kept as it was given.
    action->setData(file);
    ++number;
  }
  if (!files.isEmpty()) recentMenu->addSeparator();
  clearRecentAction = recentMenu->addAction(tr("&Clear list"), [this] { commands.ClearRecentFiles(); });
  // With no files the entry stays in the menu, greyed, so the menu is not empty.
  clearRecentAction->setEnabled(!files.isEmpty());
}

void CPanelMenus::ShowFeatureOpen(bool open) {
  // A disabled action's shortcut is dead too, so F5, F3 and F1 do nothing while no feature is
  // open. Open, the recent files, Quit and the View menu stay usable.
  for (QAction* action : {reloadAction, helpAction, findAction, findNextAction, findPreviousAction, copyAction,
                          copyAllAction})
    action->setEnabled(open);
  exportMenu->setEnabled(open);
}

QAction* CPanelMenus::LanguageAction(const QString& language) const {
  for (QAction* action : languageActions) {
    // The comparison is exact, case included: "English" finds no entry and is treated as a name of
    // the user's own.
    if (action->data().toString() == language) return action;
  }
  return nullptr;
}

QAction* CPanelMenus::ExportAction(ExportFormat format) const {
  for (std::size_t index = 0; index < std::size(kExportFormats); ++index) {
    if (kExportFormats[index] == format) return exportActions[index];
  }
  return nullptr;
}

}  // namespace orvo::panel
