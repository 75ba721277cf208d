/*
 * Checks the order, limit and persistence of the recent files list, using an INI file in a
 * temporary folder so that the user's settings stay out of it.
 */
#include "host/panel/recent_files.h"

#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace orvo::panel {
namespace {

class RecentFilesTest : public ::testing::Test {
 protected:
  // Each call opens the same INI file again, so a new list built on it acts as the next run.
  std::unique_ptr<QSettings> Settings() const {
    return std::make_unique<QSettings>(folder.filePath(QStringLiteral("panel.ini")), QSettings::IniFormat);
  }
  QString File(int number) const { return folder.filePath(QStringLiteral("data%1.json").arg(number)); }

  QTemporaryDir folder;
};

TEST_F(RecentFilesTest, NewestFirstOnceEachAndAtMostTheLimit) {
  CRecentFiles recent(Settings());
  for (int number = 1; number <= CRecentFiles::kLimit + 2; ++number) recent.Add(File(number));
  // File 5 is already listed: it moves to the front and pushes nothing out.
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
    CRecentFiles recent(Settings());
    recent.Add(File(1));
    recent.Add(File(2));
  }
  CRecentFiles again(Settings());
  EXPECT_EQ(again.Files(), (QStringList{File(2), File(1)}));
  again.Remove(File(2));
  // Read through a second object while the first still lives, so the removal must already be
  // stored.
  EXPECT_EQ(CRecentFiles(Settings()).Files(), QStringList{File(1)});
  again.Clear();
  EXPECT_TRUE(CRecentFiles(Settings()).Files().isEmpty());
}

}  // namespace
}  // namespace orvo::panel
