#pragma once
#include <filesystem>

namespace platform::file {

// Temporary files and folders a program is writing, removed when it is ended by SIGTERM, SIGINT
// or SIGHUP, so an interrupted save or scratch folder does not stay behind (a kill that cannot be
// caught leaves them to the next run, see save_leftovers.h).
//
// A program calls RemoveLeftoversOnTermination once, at its start; a library never does, since
// the signals belong to the program. Until then a mark costs nothing and does nothing.
void RemoveLeftoversOnTermination();

// Marks one path for removal at termination for as long as the mark lives: a file, or a folder
// together with the files in it. A path too long to keep, or more marks than the table holds, go
// unmarked, and those leftovers are the next run's to remove.
class CLeftoverMark {
 public:
  enum class Kind { File, Folder };

  CLeftoverMark() = default;
  CLeftoverMark(const std::filesystem::path& path, Kind kind);
  ~CLeftoverMark() { Clear(); }
  CLeftoverMark(CLeftoverMark&& other) noexcept;
  CLeftoverMark& operator=(CLeftoverMark&& other) noexcept;
  CLeftoverMark(const CLeftoverMark&) = delete;
  CLeftoverMark& operator=(const CLeftoverMark&) = delete;

  // The path is no longer removed at termination (it was renamed into place, or removed).
  void Clear();

 private:
  int slot = -1;
};

}  // namespace platform::file
