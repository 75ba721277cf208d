/*
 * Keeps absolute paths without duplicates, loading them once in the constructor and writing the
 * whole list back after each Add, Remove or Clear.
 */
#include "host/panel/recent_files.h"

#include <QFileInfo>

namespace orvo::panel {
namespace {

const QString kKey = QStringLiteral("recentFiles");

QString Normalised(const QString& file) { return QFileInfo(file).absoluteFilePath(); }

}  // namespace

CRecentFiles::CRecentFiles(CPanelPreferences& panelPreferences)
    : preferences(panelPreferences), files(preferences.Texts(kKey)) {
  files.removeAll(QString());
  while (files.size() > kLimit) files.removeLast();
}

void CRecentFiles::Add(const QString& file) {
  const QString path = Normalised(file);
  // Removing before prepending moves a known file up: adding C to A, B, C gives C, A, B.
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
  preferences.SetTexts(kKey, files);
  preferences.Save();
}

}  // namespace orvo::panel
