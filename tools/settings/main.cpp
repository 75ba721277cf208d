// orvo-settings: reads and writes text values of the per-machine settings store, for set-up
// scripts and tests (the shared folder of the language modules, say).
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "platform/registry/reg_key.h"
#include "platform/text/utf.h"
#include "tools/settings/settings_command.h"

namespace {

using orvo::settings::SettingsCommand;
using platform::registry::Access;
using platform::registry::CRegKey;

constexpr const char* kUsage =
    "usage: orvo-settings get KEY NAME\n"
    "       orvo-settings set KEY NAME VALUE\n"
    "       orvo-settings delete KEY NAME\n"
    "KEY starts with its root, HKLM, HKCU or HKCR, e.g. 'HKLM\\SOFTWARE\\HARVELL\\OBRIX\\Global'.\n"
    "The store lives in $ORVO_SETTINGS_ROOT when set, else in the system's settings folder.\n";

int Fail(const std::string& message) {
  std::fprintf(stderr, "orvo-settings: %s\n", message.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  SettingsCommand command;
  try {
    command = orvo::settings::ParseSettingsCommand(std::vector<std::string_view>(argv + 1, argv + argc));
  } catch (const orvo::settings::CSettingsUsageError& error) {
    if (*error.what() != '\0') std::fprintf(stderr, "orvo-settings: %s\n", error.what());
    std::fputs(kUsage, stderr);
    return 2;
  }
  switch (command.verb) {
    case SettingsCommand::Verb::Help:
      std::fputs(kUsage, stdout);
      return 0;
    case SettingsCommand::Verb::Get: {
      const auto opened = CRegKey::Open(command.root, command.keyPath, Access::Read);
      const auto value = opened ? opened->QueryString(command.name) : std::nullopt;
      if (!value) return Fail("no value '" + std::string(argv[3]) + "' in '" + argv[2] + "'");
      std::printf("%s\n", platform::ToUtf8(*value).c_str());
      return 0;
    }
    case SettingsCommand::Verb::Set: {
      auto created = CRegKey::Create(command.root, command.keyPath);
      if (!created || !created->SetString(command.name, command.value))
        return Fail(std::string("cannot write '") + argv[2] + "'");
      return 0;
    }
    case SettingsCommand::Verb::Delete: {
      auto opened = CRegKey::Open(command.root, command.keyPath, Access::Write);
      if (!opened || !opened->DeleteValue(command.name))
        return Fail("no value '" + std::string(argv[3]) + "' to delete");
      return 0;
    }
  }
  return 2;
}
