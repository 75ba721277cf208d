#pragma once
#include <filesystem>

namespace platform::registry {

// Where the settings store lives, the same for every program: the folder ORVO_SETTINGS_ROOT
// names when it is set and not empty; else the user's own store when that folder exists (a
// per-user set-up made it); else the system's store.
std::filesystem::path SettingsFolder();

inline constexpr const char* kSettingsFolderVariable = "ORVO_SETTINGS_ROOT";
inline constexpr const char* kSystemSettingsFolder = "/var/lib/orvo/settings";

// The user's own store: orvo/settings in $XDG_DATA_HOME, or in ~/.local/share without it. Empty
// when neither XDG_DATA_HOME nor HOME is set.
std::filesystem::path UserSettingsFolder();

}  // namespace platform::registry
