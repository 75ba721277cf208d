#pragma once
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/registry/reg_key.h"
#include "platform/text/utf.h"

namespace orvo::test {

// A settings root of the test's own for the object's lifetime, in a fresh temporary folder; the
// previous root is put back when the sandbox goes. With SharedPath::Built, "SharedPath" names the
// folder of the built language modules, so that a control created in the test loads them; with
// SharedPath::None nothing is written, and the root's folder is left for the store to create, so a
// test can see whether anything was written at all.
class CSettingsSandbox {
 public:
  enum class SharedPath { Built, None };

  explicit CSettingsSandbox(SharedPath shared = SharedPath::Built)
      : CSettingsSandbox(shared == SharedPath::Built ? DefaultSharedFolder() : std::filesystem::path()) {}
  // "SharedPath" names `sharedFolder`, unless it is empty.
  explicit CSettingsSandbox(const std::filesystem::path& sharedFolder) {
    char pattern[] = "/tmp/orvo-settings-XXXXXX";
    scratch = ::mkdtemp(pattern);
    folder = scratch / "settings";
    if (const char* old = std::getenv(kVariable)) previous = old;
    ::setenv(kVariable, folder.c_str(), 1);
    if (!sharedFolder.empty()) SetSharedPath(platform::FromUtf8(sharedFolder.string()));
  }
  ~CSettingsSandbox() {
    if (previous)
      ::setenv(kVariable, previous->c_str(), 1);
    else
      ::unsetenv(kVariable);
    std::error_code ignored;
    std::filesystem::remove_all(scratch, ignored);
  }
  CSettingsSandbox(const CSettingsSandbox&) = delete;
  CSettingsSandbox& operator=(const CSettingsSandbox&) = delete;

  // The settings root.
  const std::filesystem::path& Folder() const { return folder; }
  // A scratch folder beside the settings, removed with them.
  const std::filesystem::path& Scratch() const { return scratch; }

  static void SetSharedPath(const std::u16string& path) {
    auto key = platform::registry::CRegKey::Create(platform::registry::Root::LocalMachine,
                                                   u"SOFTWARE\\HARVELL\\OBRIX\\Global");
    if (key) key->SetString(u"SharedPath", path);
  }

  // The build's shared folder, whose OCX subfolder holds the language modules.
  static std::filesystem::path DefaultSharedFolder() {
#ifdef ORVO_SHARED_DIR
    return ORVO_SHARED_DIR;
#else
    const char* bin = std::getenv("ORVO_BIN_DIR");
    return bin ? std::filesystem::path(bin).parent_path() / "shared" : std::filesystem::path();
#endif
  }

 private:
  static constexpr const char* kVariable = "ORVO_SETTINGS_ROOT";
  std::filesystem::path scratch;
  std::filesystem::path folder;
  std::optional<std::string> previous;
};

}  // namespace orvo::test
