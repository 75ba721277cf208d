/*
 * Checks how the settings folder is chosen: a full path in ORVO_SETTINGS_ROOT comes first, then an
 * existing store under the program's prefix, then an existing user store, and last
 * /var/lib/orvo/settings. A table of cases drives one parameterized test, which lays out folders
 * in a scratch directory, sets the variables through CEnvironment and compares the folder that
 * comes back. Separate tests cover an environment that names no home and the message about ignored
 * relative paths.
 */
#include "platform/registry/settings_location.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/settings_sandbox.h"

namespace platform::registry {
namespace {

namespace fs = std::filesystem;

// Sets or clears environment variables for the object's lifetime and puts them back afterwards.
class CEnvironment {
 public:
  // Undoes the changes newest first, so a variable set twice ends at its oldest value. After
  // "store" and then "/store", for instance, "store" is put back first and the original value
  // last.
  ~CEnvironment() {
    for (auto it = saved.rbegin(); it != saved.rend(); ++it) {
      if (it->second)
        ::setenv(it->first.c_str(), it->second->c_str(), 1);
      else
        ::unsetenv(it->first.c_str());
    }
  }
  void Set(const std::string& name, const std::optional<std::string>& value) {
    // The old value is copied into a string before the change, because setenv may invalidate the
    // pointer from getenv. Passing nullopt removes the variable, while an empty string leaves it
    // set but empty.
    const char* old = std::getenv(name.c_str());
    saved.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
    if (value)
      ::setenv(name.c_str(), value->c_str(), 1);
    else
      ::unsetenv(name.c_str());
  }

 private:
  std::vector<std::pair<std::string, std::optional<std::string>>> saved;
};

// What lies at the user store's path before the question is asked; its parent folder exists in all
// three cases.
enum class UserStore { Missing, Folder, PlainFile };

struct LocationCase {
  const char* name;
  // ORVO_SETTINGS_ROOT: none, or a value ("@" stands for a folder of the test's own).
  std::optional<std::string> variable;
  bool xdgDataHome;  // the user's data folder named by XDG_DATA_HOME, else found through HOME
  UserStore userStore;
  enum class Expected { Variable, Prefix, User, System } expected;
  // Whether the program's prefix has a store of its own (PREFIX/var/lib/orvo/settings).
  bool prefixStore = false;
  // XDG_DATA_HOME as a relative path, which the rule ignores.
  bool relativeXdgDataHome = false;
};

class SettingsLocation : public ::testing::TestWithParam<LocationCase> {};

TEST_P(SettingsLocation, FollowsOneRule) {
  const LocationCase& c = GetParam();
  orvo::test::CSettingsSandbox scratchFolder{orvo::test::CSettingsSandbox::SharedPath::None};
  const fs::path scratch = scratchFolder.Scratch();
  // Without XDG_DATA_HOME the user's data folder is HOME/.local/share. The row with a relative
  // XDG_DATA_HOME keeps xdgDataHome false, so it expects this fallback too.
  const fs::path data = c.xdgDataHome ? scratch / "data" : scratch / "home" / ".local" / "share";
  const fs::path user = data / "orvo" / "settings";
  fs::create_directories(user.parent_path());
  if (c.userStore == UserStore::Folder) fs::create_directories(user);
  if (c.userStore == UserStore::PlainFile) std::ofstream(user) << "not a folder";

  // The program file is never created; its path alone leads to the prefix. From
  // build/bin/orvo-panel the store is build/var/lib/orvo/settings.
  const fs::path program = scratch / "build" / "bin" / "orvo-panel";
  const fs::path prefix = scratch / "build" / "var" / "lib" / "orvo" / "settings";
  if (c.prefixStore) fs::create_directories(prefix);

  // Declared after the sandbox and so destroyed before it: these variables are back in place when
  // the sandbox's own destructor runs.
  CEnvironment environment;
  const fs::path moved = scratch / "moved";
  // The scratch path is known only at run time, hence the "@" in the table. The folder "moved" is
  // not created, so the variable must win even when it names a folder that does not exist.
  environment.Set(kSettingsFolderVariable, c.variable == "@" ? std::optional(moved.string()) : c.variable);
  const std::optional<std::string> xdg = c.relativeXdgDataHome ? std::optional<std::string>("data")
                                         : c.xdgDataHome        ? std::optional((scratch / "data").string())
                                                                : std::nullopt;
  environment.Set("XDG_DATA_HOME", xdg);
  environment.Set("HOME", (scratch / "home").string());

  // Both functions name their folder whether or not a store is there; only SettingsFolderOf
  // depends on what exists.
  EXPECT_EQ(UserSettingsFolder(), user);
  EXPECT_EQ(PrefixSettingsFolder(program), prefix);
  switch (c.expected) {
    case LocationCase::Expected::Variable: EXPECT_EQ(SettingsFolderOf(program), moved); break;
    case LocationCase::Expected::Prefix: EXPECT_EQ(SettingsFolderOf(program), prefix); break;
    case LocationCase::Expected::User: EXPECT_EQ(SettingsFolderOf(program), user); break;
    case LocationCase::Expected::System:
      EXPECT_EQ(SettingsFolderOf(program), fs::path("/var/lib/orvo/settings"));
      break;
  }
}

using Expected = LocationCase::Expected;

// Each row's name becomes part of the test's name, so it must be unique and made of letters and
// digits. The trailing booleans are prefixStore and then relativeXdgDataHome; rows that need
// neither omit them.
INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsLocation,
    ::testing::Values(
        LocationCase{"VariableWinsOverAUserStore", "@", true, UserStore::Folder, Expected::Variable},
        LocationCase{"VariableWithoutAnyStore", "@", false, UserStore::Missing, Expected::Variable},
        LocationCase{"UserStoreInXdgDataHome", std::nullopt, true, UserStore::Folder, Expected::User},
        LocationCase{"UserStoreInHome", std::nullopt, false, UserStore::Folder, Expected::User},
        LocationCase{"EmptyVariableIsUnset", "", false, UserStore::Folder, Expected::User},
        LocationCase{"NoUserStoreMeansTheSystemOne", std::nullopt, true, UserStore::Missing, Expected::System},
        LocationCase{"AUserStoreThatIsNoFolderIsNone", "", false, UserStore::PlainFile, Expected::System},
        LocationCase{"PrefixStoreWinsOverAUserStore", std::nullopt, true, UserStore::Folder, Expected::Prefix, true},
        LocationCase{"VariableWinsOverAPrefixStore", "@", true, UserStore::Folder, Expected::Variable, true},
        LocationCase{"RelativeVariableIsIgnored", "moved", true, UserStore::Folder, Expected::User},
        LocationCase{"RelativeVariableFallsToTheSystem", "moved", true, UserStore::Missing, Expected::System},
        LocationCase{"RelativeXdgDataHomeIsIgnored", std::nullopt, false, UserStore::Folder, Expected::User, false,
                     true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SettingsLocationWithoutHome, TheSystemStoreWhenNoUserFolderCanBeNamed) {
  CEnvironment environment;
  environment.Set(kSettingsFolderVariable, std::nullopt);
  environment.Set("XDG_DATA_HOME", std::nullopt);
  environment.Set("HOME", std::nullopt);
  // With neither variable to build on, the result is an empty path, and the choice falls through
  // to the system folder.
  EXPECT_EQ(UserSettingsFolder(), fs::path());
  EXPECT_EQ(SettingsFolderOf("/usr/bin/orvo-diag"), fs::path("/var/lib/orvo/settings"));
}

TEST(IgnoredSettingsVariables, NamesEachRelativeOneWithItsValue) {
  CEnvironment environment;
  environment.Set(kSettingsFolderVariable, "store");
  environment.Set("XDG_DATA_HOME", "/data");
  environment.Set("HOME", "/home/someone");
  // The full path in XDG_DATA_HOME is not mentioned; only relative values are reported.
  EXPECT_EQ(IgnoredSettingsVariables(), "ORVO_SETTINGS_ROOT=store is not a full path: ignored");
  environment.Set("XDG_DATA_HOME", "./data");
  EXPECT_EQ(IgnoredSettingsVariables(),
            "ORVO_SETTINGS_ROOT=store is not a full path: ignored; XDG_DATA_HOME=./data is not a full path: ignored");
  environment.Set(kSettingsFolderVariable, "/store");
  environment.Set("XDG_DATA_HOME", std::nullopt);
  // A full path and an unset variable both give nothing to report.
  EXPECT_EQ(IgnoredSettingsVariables(), "");
}

}  // namespace
}  // namespace platform::registry
