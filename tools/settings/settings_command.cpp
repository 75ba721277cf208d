#include "tools/settings/settings_command.h"

#include <optional>

#include "platform/text/utf.h"

namespace orvo::settings {
namespace {

using platform::registry::Root;

// Matches exactly, so "hklm" is no root.
std::optional<Root> ParseRoot(std::string_view name) {
  if (name == "HKLM" || name == "HKEY_LOCAL_MACHINE") return Root::LocalMachine;
  if (name == "HKCU" || name == "HKEY_CURRENT_USER") return Root::CurrentUser;
  if (name == "HKCR" || name == "HKEY_CLASSES_ROOT") return Root::ClassesRoot;
  return std::nullopt;
}

}  // namespace

platform::CExpected<SettingsCommand> ParseSettingsCommand(const std::vector<std::string_view>& arguments) {
  SettingsCommand command;
  if (arguments.empty()) return platform::Failure{"no command given"};
  const std::string_view verb = arguments[0];
  if (verb == "--help" || verb == "-h") {
    if (arguments.size() != 1) return platform::Failure{"--help takes nothing more"};
    return command;
  }
  // How many arguments each command takes after its name, and what they are.
  struct Shape {
    std::string_view verb;
    SettingsCommand::Verb parsed;
    std::size_t count;
    const char* takes;
  };
  static constexpr Shape kShapes[] = {
      {"get", SettingsCommand::Verb::Get, 2, "KEY NAME"},
      {"set", SettingsCommand::Verb::Set, 3, "KEY NAME VALUE"},
      {"delete", SettingsCommand::Verb::Delete, 2, "KEY NAME"},
      {"delete-key", SettingsCommand::Verb::DeleteKey, 1, "KEY"},
  };
  const Shape* shape = nullptr;
  for (const Shape& candidate : kShapes) {
    if (candidate.verb == verb) shape = &candidate;
  }
  if (!shape) return platform::Failure{"unknown command '" + std::string(verb) + "'"};
  if (arguments.size() != shape->count + 1)
    return platform::Failure{std::string(verb) + " takes " + shape->takes};
  const std::string_view key = arguments[1];
  const std::size_t slash = key.find('\\');
  const std::optional<Root> root = ParseRoot(key.substr(0, slash));
  if (!root) return platform::Failure{"unknown root in '" + std::string(key) + "'"};
  command.verb = shape->parsed;
  command.root = *root;
  if (slash != std::string_view::npos) command.keyPath = platform::FromUtf8(key.substr(slash + 1));
  if (shape->count >= 2) command.name = platform::FromUtf8(arguments[2]);
  if (shape->count >= 3) command.value = platform::FromUtf8(arguments[3]);
  return command;
}

}  // namespace orvo::settings
