// orvo-settings: reads and writes text values of the per-machine settings store, for set-up
// scripts and tests (the shared folder of the language modules, say).
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/registry/reg_key.h"
#include "platform/registry/settings_file.h"
#include "platform/registry/settings_tree.h"
#include "platform/text/utf.h"

namespace {

using platform::registry::Access;
using platform::registry::CRegKey;
using platform::registry::Root;
using platform::registry::SettingsKey;

constexpr const char* kUsage =
    "usage: orvo-settings get KEY NAME\n"
    "       orvo-settings set KEY NAME VALUE\n"
    "       orvo-settings delete KEY NAME\n"
    "       orvo-settings delete-key KEY     (only a key without values and sub-keys)\n"
    "KEY starts with its root, HKLM, HKCU or HKCR, e.g. 'HKLM\\SOFTWARE\\HARVELL\\OBRIX\\Global'.\n"
    "The store lives in $ORVO_SETTINGS_ROOT when set; else in the user's own store when it exists\n"
    "(${XDG_DATA_HOME:-~/.local/share}/orvo/settings); else in the system's (/var/lib/orvo/settings).\n";

struct KeyPath {
  Root root;
  std::u16string path;
};

std::optional<KeyPath> ParseKey(std::string_view text) {
  const std::size_t slash = text.find('\\');
  const std::string_view rootName = text.substr(0, slash);
  const std::string_view rest = slash == std::string_view::npos ? std::string_view() : text.substr(slash + 1);
  Root root;
  if (rootName == "HKLM" || rootName == "HKEY_LOCAL_MACHINE")
    root = Root::LocalMachine;
  else if (rootName == "HKCU" || rootName == "HKEY_CURRENT_USER")
    root = Root::CurrentUser;
  else if (rootName == "HKCR" || rootName == "HKEY_CLASSES_ROOT")
    root = Root::ClassesRoot;
  else
    return std::nullopt;
  return KeyPath{root, platform::FromUtf8(rest)};
}

int Fail(const std::string& message) {
  std::fprintf(stderr, "orvo-settings: %s\n", message.c_str());
  return 1;
}

// Deletes a key that holds nothing, so that a set-up script can take away the keys it made and
// leave alone any key that another program keeps something in.
int DeleteEmptyKey(const KeyPath& key, const char* shown) {
  const auto names = platform::registry::SplitKeyPath(key.path);
  if (!names || names->empty()) return Fail(std::string("'") + shown + "' names no key to delete");
  enum class Outcome { Deleted, Missing, NotEmpty } outcome = Outcome::Deleted;
  const bool written = platform::registry::ModifyRoot(key.root, [&](SettingsKey& root) {
    SettingsKey* parent = root.FindPath(std::vector<std::u16string_view>(names->begin(), names->end() - 1));
    const SettingsKey* found = parent ? parent->FindSubKey(names->back()) : nullptr;
    if (!found) {
      outcome = Outcome::Missing;
      return false;
    }
    if (!found->values.empty() || !found->subKeys.empty()) {
      outcome = Outcome::NotEmpty;
      return false;
    }
    return parent->RemoveSubKey(names->back());
  });
  if (outcome == Outcome::Missing) return Fail(std::string("no key '") + shown + "' to delete");
  if (outcome == Outcome::NotEmpty) return Fail(std::string("'") + shown + "' is not empty");
  if (!written) return Fail(std::string("cannot write '") + shown + "'");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  if (argc < 3) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  const std::string_view command = argv[1];
  const std::optional<KeyPath> key = ParseKey(argv[2]);
  if (!key) {
    std::fprintf(stderr, "orvo-settings: unknown root in '%s'\n%s", argv[2], kUsage);
    return 2;
  }
  if (command == "delete-key" && argc == 3) return DeleteEmptyKey(*key, argv[2]);
  if (argc < 4) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  const std::u16string name = platform::FromUtf8(argv[3]);
  if (command == "get" && argc == 4) {
    const auto opened = CRegKey::Open(key->root, key->path, Access::Read);
    const auto value = opened ? opened->QueryString(name) : std::nullopt;
    if (!value) return Fail("no value '" + std::string(argv[3]) + "' in '" + argv[2] + "'");
    std::printf("%s\n", platform::ToUtf8(*value).c_str());
    return 0;
  }
  if (command == "set" && argc == 5) {
    auto created = CRegKey::Create(key->root, key->path);
    if (!created || !created->SetString(name, platform::FromUtf8(argv[4])))
      return Fail(std::string("cannot write '") + argv[2] + "'");
    return 0;
  }
  if (command == "delete" && argc == 4) {
    auto opened = CRegKey::Open(key->root, key->path, Access::Write);
    if (!opened || !opened->DeleteValue(name)) return Fail("no value '" + std::string(argv[3]) + "' to delete");
    return 0;
  }
  std::fputs(kUsage, stderr);
  return 2;
}
