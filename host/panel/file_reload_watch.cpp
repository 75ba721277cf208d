#include "host/panel/file_reload_watch.h"

#include <algorithm>

#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QTimer>

namespace orvo::panel {
namespace {

// A file is read this long after its first change: a rewrite comes as several changes.
constexpr int kReloadDelayMilliseconds = 200;
// A file that is not there is looked for after this long, then twice as long each time.
constexpr int kFirstLookMilliseconds = 200;
constexpr int kLastLookMilliseconds = 5000;

}  // namespace

CFileReloadWatch::CFileReloadWatch(QObject* parent) : QObject(parent) {
  watcher = new QFileSystemWatcher(this);
  settle = new QTimer(this);
  settle->setSingleShot(true);
  settle->setInterval(kReloadDelayMilliseconds);
  absent = new QTimer(this);
  absent->setSingleShot(true);
  // The timer runs from the first change on; later ones do not put the reading off.
  QObject::connect(watcher, &QFileSystemWatcher::fileChanged, this, [this] {
    if (!settle->isActive()) settle->start();
  });
  QObject::connect(settle, &QTimer::timeout, this, [this] { Changed(); });
  QObject::connect(absent, &QTimer::timeout, this, [this] { LookAgain(); });
}

void CFileReloadWatch::Watch(const QString& watched) {
  if (!watcher->files().isEmpty()) watcher->removePaths(watcher->files());
  absent->stop();
  file = watched;
  if (file.isEmpty()) {
    settle->stop();
    return;
  }
  if (watcher->addPath(file)) return;
  absent->setInterval(kFirstLookMilliseconds);
  absent->start();
}

void CFileReloadWatch::Changed() {
  if (file.isEmpty()) return;
  if (changed) changed();
  // Whatever the reading made of it, the file is watched as it is now.
  Watch(file);
}

void CFileReloadWatch::LookAgain() {
  if (file.isEmpty()) return;
  if (QFileInfo::exists(file) && watcher->addPath(file)) {
    Changed();
    return;
  }
  absent->setInterval(std::min(2 * absent->interval(), kLastLookMilliseconds));
  absent->start();
}

}  // namespace orvo::panel
