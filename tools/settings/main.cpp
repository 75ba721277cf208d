// orvo-settings: reads and writes text values of the per-machine settings store, for set-up
// scripts and tests (the shared folder of the language modules, say).
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "platform/registry/reg_key.h"
#include "platform/registry/settings_file.h"
#include "platform/registry/settings_location.h"
#include "platform/registry/settings_tree.h"
#include "platform/text/utf.h"
#include "tools/settings/settings_command.h"

namespace {

using orvo::settings::SettingsCommand;
using platform::registry::Access;
using platform::registry::Root;
using platform::registry::CRegKey;
using platform::registry::SettingsKey;

constexpr const char* kUsage =
    "usage: orvo-settings get KEY NAME\n"
    "       orvo-settings set KEY NAME VALUE\n"
    "       orvo-settings delete KEY NAME\n"
    "       orvo-settings delete-key KEY     (only a key without values and sub-keys)\n"
    "       orvo-settings --help             (or -h: this text)\n"
    "KEY starts with its root, HKLM, HKCU or HKCR, e.g. 'HKLM\\SOFTWARE\\HARVELL\\OBRIX\\Global'.\n";

// Returns 1 so that a caller can report and leave in one statement. Exit code 1 means a
// well-formed command that failed; main returns 2 for a command line it cannot use.
int Fail(const std::string& message) {
  std::fprintf(stderr, "orvo-settings: %s\n", message.c_str());
  return 1;
}

// A failed write says why: the store's file and the system's or the parser's words.
int FailToWrite(const std::string& message) {
  const std::string& reason = platform::registry::SettingsWriteFailureText();
  return Fail(reason.empty() ? message : message + ": " + reason);
}

// A value that is not there because its store cannot be read is the store's fault: the message
// names the file and the line to mend instead of claiming the value is absent.
int FailToRead(Root root, const std::string& message) {
  const auto store = platform::registry::ReadRootFile(root);
  return Fail(store ? message : store.Error());
}

// Deletes a key that holds nothing, so that a set-up script can take away the keys it made and
// leave alone any key that another program keeps something in.
int DeleteEmptyKey(const SettingsCommand& command, const char* shown) {
  const auto names = platform::registry::SplitKeyPath(command.keyPath);
  if (!names || names->empty()) return Fail(std::string("'") + shown + "' names no key to delete");
  enum class Outcome { Deleted, Missing, NotEmpty } outcome = Outcome::Deleted;
  const bool written = platform::registry::ModifyRoot(command.root, [&](SettingsKey& root) {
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
  if (outcome == Outcome::Missing) return FailToRead(command.root, std::string("no key '") + shown + "' to delete");
  if (outcome == Outcome::NotEmpty) return Fail(std::string("'") + shown + "' is not empty");
  if (!written) return FailToWrite(std::string("cannot write '") + shown + "'");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const platform::CExpected<SettingsCommand> parsed =
      orvo::settings::ParseSettingsCommand(std::vector<std::string_view>(argv + 1, argv + argc));
  if (!parsed) {
    std::fprintf(stderr, "orvo-settings: %s; see orvo-settings --help\n", parsed.Error().c_str());
    return 2;
  }
  const SettingsCommand& command = *parsed;
  const std::string ignored = platform::registry::IgnoredSettingsVariables();
  if (!ignored.empty() && command.verb != SettingsCommand::Verb::Help) Fail(ignored);
  switch (command.verb) {
    case SettingsCommand::Verb::Help:
      std::fputs(kUsage, stdout);
      std::fputs(platform::registry::kSettingsFolderRuleText, stdout);
      return 0;
    case SettingsCommand::Verb::Get: {
      const auto opened = CRegKey::Open(command.root, command.keyPath, Access::Read);
      const auto value = opened ? opened->QueryString(command.name) : std::nullopt;
      if (!value) return FailToRead(command.root, "no value '" + std::string(argv[3]) + "' in '" + argv[2] + "'");
      std::printf("%s\n", platform::ToUtf8(*value).c_str());
      return 0;
    }
    case SettingsCommand::Verb::Set: {
      auto created = CRegKey::Create(command.root, command.keyPath);
      if (!created || !created->SetString(command.name, command.value))
        return FailToWrite(std::string("cannot write '") + argv[2] + "'");
      return 0;
    }
    case SettingsCommand::Verb::DeleteKey:
      return DeleteEmptyKey(command, argv[2]);
    case SettingsCommand::Verb::Delete: {
      auto opened = CRegKey::Open(command.root, command.keyPath, Access::Write);
      if (!opened || !opened->DeleteValue(command.name)) {
        const std::string message = "no value '" + std::string(argv[3]) + "' to delete";
        if (!platform::registry::SettingsWriteFailureText().empty()) return FailToWrite(message);
        return FailToRead(command.root, message);
      }
      return 0;
    }
  }
  return 2;
}
