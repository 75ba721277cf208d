#include "host/panel/save_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "host/panel/panel_options.h"

namespace orvo::panel {
namespace {

// The folder with every link resolved, so that a build's link and the source folder it points to
// compare equal; a folder that does not exist stays as it is written.
QString Resolved(const QString& folder) {
  const QString canonical = QFileInfo(folder).canonicalFilePath();
  return canonical.isEmpty() ? QDir::cleanPath(QFileInfo(folder).absoluteFilePath()) : canonical;
}

bool IsInside(const QString& folder, const QString& parent) {
  return folder == parent || folder.startsWith(parent + QLatin1Char('/'));
}

}  // namespace

QString SaveFolder(const QString& lastFolder, const QString& applicationFolder) {
  if (!lastFolder.isEmpty() && !IsInside(Resolved(lastFolder), Resolved(BundledSamplesFolder(applicationFolder))))
    return lastFolder;
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return documents.isEmpty() || !QFileInfo(documents).isDir() ? QDir::homePath() : documents;
}

}  // namespace orvo::panel
