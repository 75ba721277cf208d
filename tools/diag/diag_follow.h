#pragma once
#include <filesystem>
#include <memory>

#include "host/file_change_watch.h"
#include "platform/text/expected.h"

namespace orvo::diag {

// What became of a watched file.
enum class FileChange { Changed, Removed, Interrupted, Quiet };

// Watches one file through the folder that holds it, so that a file replaced by a rename is
// seen as well as one rewritten in place; a symbolic link is watched together with the file it
// names, in that file's own folder. Ctrl+C (and a request to terminate) ends the watch.
class CFileWatch {
 public:
  // The failure says why the folder cannot be watched.
  static platform::CExpected<std::unique_ptr<CFileWatch>> Open(const std::filesystem::path& file);
  ~CFileWatch();
  CFileWatch(const CFileWatch&) = delete;
  CFileWatch& operator=(const CFileWatch&) = delete;

  // Waits until the file changes, is removed, the user interrupts, or `milliseconds` pass without
  // a change (Quiet; -1 waits as long as it takes). Changes that come close together are taken as
  // one, but never held back longer than a bounded delay after the first, however busy the
  // writer. A file that is removed is Removed only when it has not come back a moment later, and
  // a lost event (the kernel's queue overflowed) is taken as a change.
  FileChange Wait(int milliseconds = -1);

 private:
  explicit CFileWatch(const std::filesystem::path& file) : file(file) {}
  enum class Drained { Nothing, Concerned, Unconcerned, Interrupted };
  // Reads what the watch reports within `milliseconds` (-1: until something comes).
  Drained Drain(int milliseconds);
  bool Exists() const;

  std::filesystem::path file;
  int signals = -1;
  std::unique_ptr<host::CFileChangeWatch> watch;
};

}  // namespace orvo::diag
