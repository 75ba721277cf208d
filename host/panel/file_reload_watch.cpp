#include "host/panel/file_reload_watch.h"

#include <algorithm>
#include <utility>

#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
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
  settle = new QTimer(this);
  settle->setSingleShot(true);
  settle->setInterval(kReloadDelayMilliseconds);
  absent = new QTimer(this);
  absent->setSingleShot(true);
  QObject::connect(settle, &QTimer::timeout, this, [this] { Changed(); });
  QObject::connect(absent, &QTimer::timeout, this, [this] { LookAgain(); });
}

CFileReloadWatch::~CFileReloadWatch() { Forget(); }

bool CFileReloadWatch::Start() {
  Forget();
  platform::CExpected<std::unique_ptr<host::CFileChangeWatch>> opened =
      host::CFileChangeWatch::Open(QFile::encodeName(file).toStdString());
  if (!opened) return false;
  watcher = std::move(*opened);
  notifier = new QSocketNotifier(watcher->Descriptor(), QSocketNotifier::Read, this);
  // The timer runs from the first change on; later ones do not put the reading off.
  QObject::connect(notifier, &QSocketNotifier::activated, this, [this] {
    if (watcher && watcher->TakeEvents() && !settle->isActive()) settle->start();
  });
  return true;
}

void CFileReloadWatch::Forget() {
  // The notifier goes before the descriptor it listens to is closed.
  delete notifier;
  notifier = nullptr;
  watcher.reset();
}

void CFileReloadWatch::Watch(const QString& watched) {
  absent->stop();
  if (watched.isEmpty()) {
    Forget();
    file.clear();
    settle->stop();
    return;
  }
  if (watched != file || !watcher) {
    file = watched;
    if (!Start()) {
      LookWhileAbsent();
      return;
    }
  } else {
    watcher->WatchTarget();
  }
  if (!QFileInfo::exists(file)) LookWhileAbsent();
}

void CFileReloadWatch::LookWhileAbsent() {
  absent->setInterval(kFirstLookMilliseconds);
  absent->start();
}

void CFileReloadWatch::Changed() {
  if (file.isEmpty()) return;
  // The link is followed as it is now before the reading, so that a change of the file it names
  // from here on is seen.
  if (watcher) watcher->WatchTarget();
  if (changed) changed();
  if (file.isEmpty()) return;
  // A file that is gone may have taken its folder with it: the folder is watched anew, and a file
  // back between the old watch and the new one, which neither reported, is read.
  const bool gone = !QFileInfo::exists(file);
  if (gone) Forget();
  Watch(file);
  if (gone && QFileInfo::exists(file) && !settle->isActive()) settle->start();
}

void CFileReloadWatch::LookAgain() {
  if (file.isEmpty()) return;
  if (!watcher) Start();
  if (watcher && QFileInfo::exists(file)) {
    Changed();
    return;
  }
  absent->setInterval(std::min(2 * absent->interval(), kLastLookMilliseconds));
  absent->start();
}

}  // namespace orvo::panel
