#pragma once
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/registry/reg_key.h"
#include "platform/text/utf.h"

namespace orvo::test {

// A settings root of the test's own in a fresh temporary folder, with "SharedPath" naming the
// folder of the built language modules, so that a control created in the test loads them. The
// previous root is put back when the sandbox goes.
class CSettingsSandbox {
 public:
  explicit CSettingsSandbox(const std::filesystem::path& sharedFolder = DefaultSharedFolder()) {
    char pattern[] = "/tmp/orvo-settings-XXXXXX";
    folder = mkdtemp(pattern);
    if (const char* old = std::getenv("ORVO_SETTINGS_ROOT")) previous = old;
    setenv("ORVO_SETTINGS_ROOT", folder.c_str(), 1);
    if (!sharedFolder.empty()) SetSharedPath(platform::FromUtf8(sharedFolder.string()));
  }
  ~CSettingsSandbox() {
    if (previous)
      setenv("ORVO_SETTINGS_ROOT", previous->c_str(), 1);
    else
      unsetenv("ORVO_SETTINGS_ROOT");
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
  CSettingsSandbox(const CSettingsSandbox&) = delete;
  CSettingsSandbox& operator=(const CSettingsSandbox&) = delete;

  const std::filesystem::path& Folder() const { return folder; }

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
  std::filesystem::path folder;
  std::optional<std::string> previous;
};

}  // namespace orvo::test
