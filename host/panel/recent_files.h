#pragma once
#include <QString>
#include <QStringList>

#include "host/panel/panel_preferences.h"

namespace orvo::panel {

// The module-data files opened last, newest first, kept in the panel's preferences between runs.
class CRecentFiles {
 public:
  static constexpr int kLimit = 8;

  explicit CRecentFiles(CPanelPreferences& preferences);

  QStringList Files() const { return files; }
  // Puts the file first, once.
  void Add(const QString& file);
  void Remove(const QString& file);
  void Clear();

 private:
  void Save();

  CPanelPreferences& preferences;
  QStringList files;
};

}  // namespace orvo::panel
