#pragma once
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace orvo::test {

// Points the settings store at a fresh folder of its own for the object's lifetime and puts the
// previous setting back afterwards. The folder itself is left to be created by the store, so a
// test can see whether anything was written at all.
class CTemporarySettingsFolder {
 public:
  CTemporarySettingsFolder() {
    char pattern[] = "/tmp/orvo-registry-test-XXXXXX";
    parent = ::mkdtemp(pattern);
    folder = parent / "settings";
    if (const char* old = std::getenv(kVariable)) previous = old;
    ::setenv(kVariable, folder.c_str(), 1);
  }
  ~CTemporarySettingsFolder() {
    if (previous) {
      ::setenv(kVariable, previous->c_str(), 1);
    } else {
      ::unsetenv(kVariable);
    }
    std::error_code ignored;
    std::filesystem::remove_all(parent, ignored);
  }
  CTemporarySettingsFolder(const CTemporarySettingsFolder&) = delete;
  CTemporarySettingsFolder& operator=(const CTemporarySettingsFolder&) = delete;

  const std::filesystem::path& Folder() const { return folder; }
  // A scratch folder beside the settings, removed with them.
  const std::filesystem::path& Scratch() const { return parent; }

 private:
  static constexpr const char* kVariable = "ORVO_SETTINGS_ROOT";
  std::filesystem::path parent;
  std::filesystem::path folder;
  std::optional<std::string> previous;
};

}  // namespace orvo::test
