#pragma once
#include <filesystem>
#include <string>

namespace platform::registry {

// Where the settings store lives, the same for every program: the folder ORVO_SETTINGS_ROOT
// names when it is set to a full path; else the store of the programs' own prefix when that
// folder exists (a build tree, or an installation below a prefix of its own, registered there);
// else the user's own store when that folder exists (a per-user set-up made it); else the
// system's store. A relative path in ORVO_SETTINGS_ROOT or XDG_DATA_HOME is ignored, as the
// XDG rules ask: a store must not move with the folder a program is started in.
std::filesystem::path SettingsFolder();

// The same rule for a program that lies at `program` (a full path).
std::filesystem::path SettingsFolderOf(const std::filesystem::path& program);

inline constexpr const char* kSettingsFolderVariable = "ORVO_SETTINGS_ROOT";
// The rule above as the programs' help texts tell it.
inline constexpr const char* kSettingsFolderRuleText =
    "The settings store is the folder ORVO_SETTINGS_ROOT names (a full path); else the store of\n"
    "the program's own prefix when it exists (PREFIX/var/lib/orvo/settings for PREFIX/bin/PROGRAM,\n"
    "as in a build tree); else the user's own store when it exists\n"
    "(${XDG_DATA_HOME:-~/.local/share}/orvo/settings); else the system's (/var/lib/orvo/settings).\n";
inline constexpr const char* kSystemSettingsFolder = "/var/lib/orvo/settings";

// The store of the prefix a program lies in, PREFIX/var/lib/orvo/settings for PREFIX/bin/NAME:
// the system's store mirrored below the prefix, so that a build's registration serves the
// build's own programs and never those installed elsewhere.
std::filesystem::path PrefixSettingsFolder(const std::filesystem::path& program);

// The user's own store: orvo/settings in $XDG_DATA_HOME, or in ~/.local/share without it. Empty
// when neither XDG_DATA_HOME nor HOME is set to a full path.
std::filesystem::path UserSettingsFolder();

// The variables of the rule that are set but ignored because they name no full path, with their
// values, for the programs to say so ("ORVO_SETTINGS_ROOT=store is not a full path: ignored");
// empty when none is.
std::string IgnoredSettingsVariables();

}  // namespace platform::registry
