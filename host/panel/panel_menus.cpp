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

}  // namespace

const QStringList& CPanelMenus::LanguageNames() {
  static const QStringList names{QStringLiteral("ENGLISH"), QStringLiteral("GERMAN"),   QStringLiteral("FRENCH"),
                                 QStringLiteral("SPANISH"), QStringLiteral("ITALIAN"),  QStringLiteral("JAPANESE"),
                                 QStringLiteral("CHINESE")};
  return names;
}

CPanelMenus::CPanelMenus(QMenuBar& menuBar, IPanelCommands& panelCommands) : commands(panelCommands) {
  BuildFileMenu(menuBar);
  BuildViewMenu(menuBar);
  BuildHelpMenu(menuBar);
}

void CPanelMenus::BuildFileMenu(QMenuBar& menuBar) {
  QMenu* file = menuBar.addMenu(QStringLiteral("&File"));
  openAction = file->addAction(QStringLiteral("&Open module data..."), [this] { commands.OpenModuleData(); });
  openAction->setShortcut(QKeySequence::Open);
  reloadAction = file->addAction(QStringLiteral("&Reload"), [this] { commands.Reload(); });
  reloadAction->setShortcuts({QKeySequence(Qt::Key_F5), QKeySequence(Qt::CTRL | Qt::Key_R)});
  file->addSeparator();
  recentMenu = file->addMenu(QStringLiteral("Recent &files"));
  file->addSeparator();
  quitAction = file->addAction(QStringLiteral("&Quit"), [this] { commands.Quit(); });
  quitAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
  quitAction->setMenuRole(QAction::QuitRole);
  ShowRecentFiles({});
}

void CPanelMenus::BuildViewMenu(QMenuBar& menuBar) {
  QMenu* view = menuBar.addMenu(QStringLiteral("&View"));

  QMenu* language = view->addMenu(QStringLiteral("&Language"));
  auto* languages = new QActionGroup(language);
  for (const QString& name : LanguageNames()) {
    QAction* action = language->addAction(QLatin1Char('&') + name, [this, name] { commands.SelectLanguage(name); });
    action->setCheckable(true);
    action->setData(name);
    languages->addAction(action);
    languageActions.push_back(action);
  }
  language->addSeparator();
  otherLanguageAction = language->addAction(QStringLiteral("&Other..."), [this] { commands.AskLanguage(); });
  otherLanguageAction->setCheckable(true);
  languages->addAction(otherLanguageAction);

  QMenu* access = view->addMenu(QStringLiteral("&Access"));
  auto* modes = new QActionGroup(access);
  standardAction = access->addAction(QStringLiteral("&Standard"), [this] { commands.SelectAccess(false); });
  extendedAction = access->addAction(QStringLiteral("&Extended"), [this] { commands.SelectAccess(true); });
  for (QAction* action : {standardAction, extendedAction}) {
    action->setCheckable(true);
    modes->addAction(action);
  }

  resizableAction = view->addAction(QStringLiteral("&Resizable"));
  resizableAction->setCheckable(true);
  QObject::connect(resizableAction, &QAction::toggled, resizableAction,
                   [this](bool checked) { commands.SelectResizable(checked); });
}

void CPanelMenus::BuildHelpMenu(QMenuBar& menuBar) {
  QMenu* help = menuBar.addMenu(QStringLiteral("&Help"));
  helpAction = help->addAction(QStringLiteral("&Help"), [this] { commands.ShowHelp(); });
  helpAction->setShortcut(QKeySequence(Qt::Key_F1));
  aboutAction = help->addAction(QStringLiteral("&About Orvo Panel"), [this] { commands.ShowAbout(); });
  aboutAction->setMenuRole(QAction::AboutRole);
}

void CPanelMenus::ShowLanguage(const QString& language) {
  QAction* action = LanguageAction(language);
  (action ? action : otherLanguageAction)->setChecked(true);
  otherLanguageAction->setText(action ? QStringLiteral("&Other...")
                                      : QStringLiteral("&Other (%1)...").arg(EscapedForMenu(language)));
}

void CPanelMenus::ShowAccess(bool extended) { AccessAction(extended)->setChecked(true); }

void CPanelMenus::ShowResizable(bool resizable) {
  const QSignalBlocker quiet(resizableAction);
  resizableAction->setChecked(resizable);
}

void CPanelMenus::ShowRecentFiles(const QStringList& files) {
  recentMenu->clear();
  int number = 1;
  for (const QString& file : files) {
    const QString label = (number < 10 ? QStringLiteral("&%1 ").arg(number) : QString()) +
                          EscapedForMenu(QDir::toNativeSeparators(file));
    QAction* action = recentMenu->addAction(label, [this, file] { commands.OpenRecentFile(file); });
    action->setData(file);
    ++number;
  }
  if (!files.isEmpty()) recentMenu->addSeparator();
  QAction* clear = recentMenu->addAction(QStringLiteral("&Clear list"), [this] { commands.ClearRecentFiles(); });
  clear->setEnabled(!files.isEmpty());
}

void CPanelMenus::ShowFeatureOpen(bool open) {
  reloadAction->setEnabled(open);
  helpAction->setEnabled(open);
}

QAction* CPanelMenus::LanguageAction(const QString& language) const {
  for (QAction* action : languageActions) {
    if (action->data().toString() == language) return action;
  }
  return nullptr;
}

}  // namespace orvo::panel
