/*
 * Checks the list of recently opened files that is kept in the panel's preferences: its order, its
 * limit, and that each change reaches the file. Every preferences object built by the fixture
 * reads the same temporary file, so a second one stands for the next run of the panel.
 */
#include "host/panel/recent_files.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace orvo::panel {
namespace {

class RecentFilesTest : public ::testing::Test {
 protected:
  // The preferences as a new panel reads them.
  CPanelPreferences Preferences() const { return CPanelPreferences(folder.filePath(QStringLiteral("panel.ini")).toStdString()); }
  QStringList Recent() const {
    CPanelPreferences preferences = Preferences();
    return CRecentFiles(preferences).Files();
  }
  QString File(int number) const { return folder.filePath(QStringLiteral("data%1.json").arg(number)); }

  QTemporaryDir folder;
};

TEST_F(RecentFilesTest, NewestFirstOnceEachAndAtMostTheLimit) {
  CPanelPreferences preferences = Preferences();
  CRecentFiles recent(preferences);
  // Adds two files more than fit, so files 1 and 2 drop out. Were the limit 10, the list would run
  // from 12 down to 3, and adding 5 again would move it to the front, before 12.
  for (int number = 1; number <= CRecentFiles::kLimit + 2; ++number) recent.Add(File(number));
  recent.Add(File(5));
  const QStringList files = recent.Files();
  ASSERT_EQ(files.size(), CRecentFiles::kLimit);
  EXPECT_EQ(files[0], File(5));
  EXPECT_EQ(files[1], File(CRecentFiles::kLimit + 2));
  EXPECT_EQ(files.count(File(5)), 1);
  EXPECT_FALSE(files.contains(File(1)));
}

TEST_F(RecentFilesTest, KeptBetweenRunsAndRemovable) {
  {
    CPanelPreferences preferences = Preferences();
    CRecentFiles recent(preferences);
    recent.Add(File(1));
    recent.Add(File(2));
  }
  CPanelPreferences preferences = Preferences();
  CRecentFiles again(preferences);
  EXPECT_EQ(again.Files(), (QStringList{File(2), File(1)}));
  again.Remove(File(2));
  // Read through a new preferences object while the first is still alive, so the removal must
  // already be in the file.
  EXPECT_EQ(Recent(), QStringList{File(1)});
  again.Clear();
  EXPECT_TRUE(Recent().isEmpty());
}

}  // namespace
}  // namespace orvo::panel
