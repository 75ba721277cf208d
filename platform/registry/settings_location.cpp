/*
 * Picks the store's folder from the environment and the disk at each call, so a user folder
 * created while a program runs is used from the next call on.
 */
#include "platform/registry/settings_location.h"

#include <cstdlib>
#include <system_error>

namespace platform::registry {
namespace {

// An environment variable that is set to something.
const char* Variable(const char* name) {
  const char* value = std::getenv(name);
  // A variable set to an empty text counts as unset.
  return value && *value ? value : nullptr;
}

}  // namespace

std::filesystem::path UserSettingsFolder() {
  if (const char* data = Variable("XDG_DATA_HOME")) return std::filesystem::path(data) / "orvo" / "settings";
  if (const char* home = Variable("HOME"))
    return std::filesystem::path(home) / ".local" / "share" / "orvo" / "settings";
  return {};
}

std::filesystem::path SettingsFolder() {
  if (const char* moved = Variable(kSettingsFolderVariable)) return moved;
  const std::filesystem::path user = UserSettingsFolder();
  std::error_code ignored;
  // With the error code given, a folder that cannot be examined counts as absent instead of
  // throwing.
  if (!user.empty() && std::filesystem::is_directory(user, ignored)) return user;
  return kSystemSettingsFolder;
}

}  // namespace platform::registry
