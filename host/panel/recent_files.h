#pragma once
#include <QString>
#include <QStringList>
#include <memory>

class QSettings;

namespace orvo::panel {

// The module-data files opened last, newest first, kept in the panel's settings between runs.
class CRecentFiles {
 public:
  static constexpr int kLimit = 8;

  explicit CRecentFiles(std::unique_ptr<QSettings> settings);
  ~CRecentFiles();

  QStringList Files() const { return files; }
  // Puts the file first, once.
  void Add(const QString& file);
  void Remove(const QString& file);
  void Clear();

 private:
  void Save();

  std::unique_ptr<QSettings> settings;
  QStringList files;
};

}  // namespace orvo::panel
