#pragma once
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace orvo::test {

// Names the file that the test modules' code leaves when a module is run
// (test_module_marker.cpp), for as long as the object lives.
class CModuleMarker {
 public:
  CModuleMarker() { setenv("ORVO_TEST_MODULE_MARKER", path.c_str(), 1); }
  ~CModuleMarker() {
    unsetenv("ORVO_TEST_MODULE_MARKER");
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
  }
  CModuleMarker(const CModuleMarker&) = delete;
  CModuleMarker& operator=(const CModuleMarker&) = delete;

  // Whether a module's code has run since the marker was named.
  bool Left() const { return std::filesystem::exists(path); }

 private:
  std::filesystem::path path = std::filesystem::temp_directory_path() /
                               ("orvo-module-marker-" + std::to_string(::getpid()));
};

}  // namespace orvo::test
