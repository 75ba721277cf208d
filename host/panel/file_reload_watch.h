#pragma once
#include <functional>

#include <QObject>
#include <QString>

class QFileSystemWatcher;
class QTimer;

namespace orvo::panel {

// Watches the open file for the panel's reload on change. A change is answered a bounded delay
// after the first one, however busy the writer, so that one rewrite is read once and a writer
// that never pauses is read all the same. A file that is gone when it is to be watched (removed,
// or replaced and not yet back) is looked for again, ever less often, and read when it is back.
class CFileReloadWatch : public QObject {
 public:
  explicit CFileReloadWatch(QObject* parent);

  // What is done once a change has settled.
  void SetChangeHandler(std::function<void()> handler) { changed = std::move(handler); }
  // Watches `file` anew (a file replaced by a rename is a new file); an empty name watches none.
  void Watch(const QString& file);

 private:
  void Changed();
  void LookAgain();

  std::function<void()> changed;
  QString file;
  QFileSystemWatcher* watcher = nullptr;
  // Gathers the changes of one rewrite into one reading.
  QTimer* settle = nullptr;
  // Looks for a file that was not there to be watched.
  QTimer* absent = nullptr;
};

}  // namespace orvo::panel
