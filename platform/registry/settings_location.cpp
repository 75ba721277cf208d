/*
 * Works out which folder holds the settings store from the environment, the running program's
 * location and the folders that exist on disk. SettingsFolder feeds the program's path into
 * SettingsFolderOf, which tries the candidates in turn and ends at the fixed system folder.
 * Nothing is cached, so each call reads the environment and disk again.
 */
#include "platform/registry/settings_location.h"

#include <cstdlib>
#include <string>
#include <system_error>

namespace platform::registry {
namespace {

// An environment variable that is set to something.
const char* Variable(const char* name) {
  const char* value = std::getenv(name);
  return value && *value ? value : nullptr;
}

// An environment variable that names a full path; a relative one is as good as unset.
const char* PathVariable(const char* name) {
  const char* value = Variable(name);
  return value && *value == '/' ? value : nullptr;
}

bool IsFolder(const std::filesystem::path& path) {
  std::error_code ignored;
  // The error_code overload makes a folder that cannot be examined count as absent instead of
  // throwing.
  return !path.empty() && std::filesystem::is_directory(path, ignored);
}

std::filesystem::path RunningProgram() {
  std::error_code error;
  std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  // An empty path makes PrefixSettingsFolder return an empty path too, so the search moves on to
  // the user's store.
  return error ? std::filesystem::path() : program;
}

}  // namespace

std::filesystem::path UserSettingsFolder() {
  if (const char* data = PathVariable("XDG_DATA_HOME")) return std::filesystem::path(data) / "orvo" / "settings";
  if (const char* home = PathVariable("HOME"))
    return std::filesystem::path(home) / ".local" / "share" / "orvo" / "settings";
  return {};
}

std::filesystem::path PrefixSettingsFolder(const std::filesystem::path& program) {
  if (!program.is_absolute()) return {};
  // For /opt/x/bin/tool the two parent steps give /opt/x, hence /opt/x/var/lib/orvo/settings.
  return program.parent_path().parent_path() / "var" / "lib" / "orvo" / "settings";
}

std::filesystem::path SettingsFolderOf(const std::filesystem::path& program) {
  // Taken without checking that the folder exists, unlike the prefix and user stores below.
  if (const char* moved = PathVariable(kSettingsFolderVariable)) return moved;
  const std::filesystem::path prefix = PrefixSettingsFolder(program);
  if (IsFolder(prefix)) return prefix;
  const std::filesystem::path user = UserSettingsFolder();
  if (IsFolder(user)) return user;
  return kSystemSettingsFolder;
}

std::filesystem::path SettingsFolder() { return SettingsFolderOf(RunningProgram()); }

std::string IgnoredSettingsVariables() {
  std::string ignored;
  for (const char* name : {kSettingsFolderVariable, "XDG_DATA_HOME", "HOME"}) {
    const char* value = Variable(name);
    if (!value || *value == '/') continue;
    if (!ignored.empty()) ignored += "; ";
    ignored += std::string(name) + "=" + value + " is not a full path: ignored";
  }
  return ignored;
}

}  // namespace platform::registry
