// The panel's preferences between runs of the real window: what one panel keeps the next one
// finds, from a file Qt wrote before as well, and the file stays what the user made of it.
#include <QAction>
#include <QMenu>
#include <QSettings>
#include <QStatusBar>
#include <QWidget>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "host/panel/buffer_views.h"
#include "host/panel/panel_preferences.h"
#include "host/panel/saved_views.h"
#include "tests/host/panel/panel_fixture.h"

namespace orvo::panel::testing {
namespace {

// Reads in binary so that the bytes are compared exactly as stored; a file that cannot be opened
// gives an empty string.
std::string Contents(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Adds to the panel fixture what is needed to run one panel after another on the same preferences
// file, which lives in the test's scratch folder and so outlasts each window.
class PanelPreferencesTest : public PanelTest {
 protected:
  QStringList RecentMenuFiles() const {
    QStringList files;
    // Actions that carry no file path in their data are skipped; the rest keep the menu's order,
    // which the tests compare as well.
    for (QAction* action : window->Menus().RecentMenu()->actions()) {
      if (!action->data().toString().isEmpty()) files.push_back(action->data().toString());
    }
    return files;
  }
  // Ends the panel as the user does, with the window's close button.
  void ClosePanel() {
    window->close();
    // Destroying the window here matters before another OpenPanel: that call builds the new
    // window, and reads the preferences for it, before its assignment would destroy the old one.
    window.reset();
  }
};

TEST_F(PanelPreferencesTest, WhatOnePanelKeepsTheNextReads) {
  OpenPanel();
  window->resize(1010, 700);
  Pump();
  // A panel with no preferences yet watches its file, so switching this off gives a value that the
  // next panel can only have from the file.
  window->SelectWatchFile(false);
  ClosePanel();

  OpenPanel();
  EXPECT_EQ(window->size(), QSize(1010, 700));
  EXPECT_EQ(RecentMenuFiles(), QStringList{SampleFile()});
  EXPECT_EQ(window->LastFolder(), SamplesFolder());
  EXPECT_FALSE(window->IsWatchingFile());
  ClosePanel();

  // Qt's reader reads the same file alike.
  QSettings qt(PreferencesFile(), QSettings::IniFormat);
  // A list of one entry is stored like a plain string, and toStringList turns that back into a
  // list of one.
  EXPECT_EQ(qt.value(QStringLiteral("recentFiles")).toStringList(), QStringList{SampleFile()});
  EXPECT_EQ(qt.value(QStringLiteral("lastFolder")).toString(), SamplesFolder());
  EXPECT_EQ(qt.value(QStringLiteral("watchFile")).toString(), QStringLiteral("false"));
  // A plain widget that is never shown takes the stored geometry, which shows that the bytes are
  // in the format of Qt's own saveGeometry.
  QWidget restored;
  ASSERT_TRUE(restored.restoreGeometry(qt.value(QStringLiteral("window/geometry")).toByteArray()));
  EXPECT_EQ(restored.size(), QSize(1010, 700));
}

TEST_F(PanelPreferencesTest, PreferencesQtWroteLoad) {
  const QString other = scratch.filePath(QStringLiteral("line4.json"));
  {
    // The block ends before the panel opens because the QSettings destructor writes pending values
    // to disk; without it the panel could read a file that is not there yet.
    QWidget earlier;
    earlier.resize(777, 555);
    QSettings qt(PreferencesFile(), QSettings::IniFormat);
    qt.setValue(QStringLiteral("window/geometry"), earlier.saveGeometry());
    qt.setValue(QStringLiteral("recentFiles"), QStringList{other, SampleFile()});
    qt.setValue(QStringLiteral("views/showRates"), false);
    qt.beginWriteArray(QStringLiteral("savedViews"));
    // Qt counts array entries from 1 in the file, so index 0 becomes savedViews/1/name and so on,
    // and endArray adds the size.
    qt.setArrayIndex(0);
    // The comma makes Qt quote the value in the file; read without regard to the quotes, the name
    // would fall apart into a list of two.
    qt.setValue(QStringLiteral("name"), QStringLiteral("Pumps, valves"));
    qt.setValue(QStringLiteral("text"), QStringLiteral("pump"));
    qt.setValue(QStringLiteral("ids"), QStringLiteral("0941"));
    qt.setValue(QStringLiteral("states"), QStringList{QStringLiteral("incoming"), QStringLiteral("internal")});
    qt.setValue(QStringLiteral("since"), QStringLiteral("2021-06-01T08:01"));
    qt.setValue(QStringLiteral("until"), QString());
    qt.setValue(QStringLiteral("showRates"), false);
    qt.setValue(QStringLiteral("showConditions"), true);
    qt.setValue(QStringLiteral("showFigures"), false);
    qt.endArray();
  }
  OpenPanel();
  EXPECT_EQ(window->size(), QSize(777, 555));
  // The sample opened goes first; the other file stays after it.
  EXPECT_EQ(RecentMenuFiles(), (QStringList{SampleFile(), other}));
  EXPECT_FALSE(window->Views().RatesAction()->isChecked());
  const std::optional<SavedView> view = window->Views().Views().Find(QStringLiteral("Pumps, valves"));
  ASSERT_TRUE(view);
  // The whole view is compared at once, so a field lost or swapped in reading shows up here.
  EXPECT_EQ(*view, (SavedView{QStringLiteral("Pumps, valves"),
                              ListFilter{.text = QStringLiteral("pump"),
                                         .ids = QStringLiteral("0941"),
                                         .states = {QStringLiteral("incoming"), QStringLiteral("internal")},
                                         .since = QStringLiteral("2021-06-01T08:01")},
                              false, true, false}));
}

TEST_F(PanelPreferencesTest, APreferencesFileThatIsALinkStaysALink) {
  const std::filesystem::path folder = scratch.path().toStdString();
  std::filesystem::create_directory(folder / "dotfiles");
  std::ofstream(folder / "dotfiles" / "panel.conf") << "[General]\nwatchFile=false\n";
  // The target is relative, so it is resolved from the folder that holds the link, not from the
  // working directory of the test.
  std::filesystem::create_symlink("dotfiles/panel.conf", PreferencesFile().toStdString());
  OpenPanel();
  EXPECT_FALSE(window->IsWatchingFile());
  ClosePanel();
  // Saving by renaming a new file over this path would replace the link with a regular file, so a
  // save has to reach the file behind it.
  ASSERT_TRUE(std::filesystem::is_symlink(PreferencesFile().toStdString()));
  EXPECT_EQ(std::filesystem::read_symlink(PreferencesFile().toStdString()), "dotfiles/panel.conf");
  const std::string kept = Contents(folder / "dotfiles" / "panel.conf");
  EXPECT_NE(kept.find("watchFile=false\n"), std::string::npos) << kept;
  // This entry was not in the file at the start, so finding it in the target proves that the panel
  // did save through the link.
  EXPECT_NE(kept.find("recentFiles=" + SampleFile().toStdString() + "\n"), std::string::npos) << kept;
}

TEST_F(PanelPreferencesTest, AReadOnlyPreferencesFileIsLeftAsItWas) {
  const std::string earlier = "[General]\nwatchFile=false\n";
  std::ofstream(PreferencesFile().toStdString()) << earlier;
  // Only the file is made read-only. The folder around it stays writable, so a save that swapped
  // in a new file would still succeed, and the comparison at the end would catch it.
  ASSERT_EQ(::chmod(PreferencesFile().toLocal8Bit().constData(), 0444), 0);
  OpenPanel();
  // The panel still works on what it read.
  EXPECT_FALSE(window->IsWatchingFile());
  // The sample was never in the file, so the menu shows it from what this panel holds in memory.
  EXPECT_EQ(RecentMenuFiles(), QStringList{SampleFile()});
  // The status bar says why the file is left alone.
  EXPECT_EQ(window->statusBar()->currentMessage(),
            QStringLiteral("The preferences cannot be saved in ") + PreferencesFile() +
                QStringLiteral(": Permission denied"));
  // The panel is closed before the comparison so that anything written on closing is covered too.
  ClosePanel();
  EXPECT_EQ(Contents(PreferencesFile().toStdString()), earlier);
}

}  // namespace
}  // namespace orvo::panel::testing
