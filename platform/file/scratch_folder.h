#pragma once
#include <filesystem>

#include "platform/file/termination_cleanup.h"
#include "platform/text/expected.h"

namespace platform::file {

// A private folder of this process in the system's temporary folder, removed with everything in
// it when it goes, when the program is ended by a signal it catches (see termination_cleanup.h),
// or, after a kill, by the next program that makes one.
class CScratchFolder {
 public:
  static CExpected<CScratchFolder> Create();
  ~CScratchFolder();
  CScratchFolder(CScratchFolder&& other) noexcept;
  CScratchFolder& operator=(CScratchFolder&&) = delete;
  CScratchFolder(const CScratchFolder&) = delete;
  CScratchFolder& operator=(const CScratchFolder&) = delete;

  const std::filesystem::path& Path() const { return folder; }

 private:
  explicit CScratchFolder(std::filesystem::path made);

  std::filesystem::path folder;
  CLeftoverMark mark;
};

}  // namespace platform::file
