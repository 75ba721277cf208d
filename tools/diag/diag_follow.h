#pragma once
#include <filesystem>
#include <string>

namespace orvo::diag {

// What became of a watched file.
enum class FileChange { Changed, Removed, Interrupted };

// Watches one file through the folder that holds it, so that a file replaced by a rename is
// seen as well as one rewritten in place. Ctrl+C (and a request to terminate) ends the watch.
class CFileWatch {
 public:
  // Throws std::runtime_error when the folder cannot be watched.
  explicit CFileWatch(const std::filesystem::path& file);
  ~CFileWatch();
  CFileWatch(const CFileWatch&) = delete;
  CFileWatch& operator=(const CFileWatch&) = delete;

  // Waits until the file changes, is removed, or the user interrupts; changes that come close
  // together are taken as one.
  FileChange Wait();
  // Waits until the file changes again or `milliseconds` pass (Changed then too), for a file
  // caught half written.
  FileChange WaitAtMost(int milliseconds);

 private:
  // Reads what the watch reports within `milliseconds` (-1: until something comes); true when
  // it concerns the file.
  bool Drain(int milliseconds, bool& interrupted);

  std::filesystem::path file;
  std::string name;
  int watch = -1;
  int signals = -1;
};

}  // namespace orvo::diag
