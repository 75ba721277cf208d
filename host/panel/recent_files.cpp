/*
 * Holds a bounded list of paths in memory, read from the settings once at construction and written
 * back whole after each change.
 */
#include "host/panel/recent_files.h"

#include <QFileInfo>
#include <QSettings>

namespace orvo::panel {
namespace {

const QString kKey = QStringLiteral("recentFiles");

// Relative and absolute spellings of a file have to compare equal, or Add would list it twice and
// Remove would miss it.
QString Normalised(const QString& file) { return QFileInfo(file).absoluteFilePath(); }

}  // namespace

// The settings member is declared before files, so it is already set when files is read through
// it.
CRecentFiles::CRecentFiles(std::unique_ptr<QSettings> panelSettings)
    : settings(std::move(panelSettings)), files(settings->value(kKey).toStringList()) {
  // Empty entries go before the trim, so that they don't push real paths past the limit.
  files.removeAll(QString());
  while (files.size() > kLimit) files.removeLast();
}

// Defined here because the header only forward-declares QSettings, and unique_ptr needs the full
// type to delete it.
CRecentFiles::~CRecentFiles() = default;

void CRecentFiles::Add(const QString& file) {
  const QString path = Normalised(file);
  files.removeAll(path);
  files.prepend(path);
  while (files.size() > kLimit) files.removeLast();
  Save();
}

void CRecentFiles::Remove(const QString& file) {
  files.removeAll(Normalised(file));
  Save();
}

void CRecentFiles::Clear() {
  files.clear();
  Save();
}

void CRecentFiles::Save() {
  settings->setValue(kKey, files);
  settings->sync();
}

}  // namespace orvo::panel
