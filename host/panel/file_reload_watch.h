#pragma once
#include <functional>
#include <memory>

#include <QObject>
#include <QString>

#include "host/file_change_watch.h"

class QSocketNotifier;
class QTimer;

namespace orvo::panel {

// Watches the open file for the panel's reload on change, through the folder that holds it (and,
// for a symbolic link, the folder of the file it names), so that a file replaced by a rename, a
// link re-pointed and events the kernel lost are all taken as changes. A change is answered a
// bounded delay after the first one, however busy the writer, so that one rewrite is read once and
// a writer that never pauses is read all the same. A file that is gone when it is to be watched
// (removed, or replaced and not yet back) is looked for again, ever less often, and read when it
// is back.
class CFileReloadWatch : public QObject {
 public:
  explicit CFileReloadWatch(QObject* parent);
  ~CFileReloadWatch() override;

  // What is done once a change has settled.
  void SetChangeHandler(std::function<void()> handler) { changed = std::move(handler); }
  // Watches `file`; the file watched already goes on being watched, as its link names it now. An
  // empty name watches none.
  void Watch(const QString& file);

 private:
  // Watches the folder anew; false when it cannot be watched.
  bool Start();
  void Forget();
  void Changed();
  void LookAgain();
  void LookWhileAbsent();

  std::function<void()> changed;
  QString file;
  std::unique_ptr<host::CFileChangeWatch> watcher;
  QSocketNotifier* notifier = nullptr;
  // Gathers the changes of one rewrite into one reading.
  QTimer* settle = nullptr;
  // Looks for a file that was not there to be watched.
  QTimer* absent = nullptr;
};

}  // namespace orvo::panel
