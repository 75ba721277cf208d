/*
 * Turns the argument list into a SettingsCommand or throws CSettingsUsageError. The root is
 * resolved first, then the rest of the key and the name are converted to UTF-16, and the verb is
 * checked last. An unknown root is therefore reported before an unknown verb.
 */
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

SettingsCommand ParseSettingsCommand(const std::vector<std::string_view>& arguments) {
  SettingsCommand command;
  // A fresh command already has the verb Help.
  if (arguments.size() == 1 && (arguments[0] == "--help" || arguments[0] == "-h")) return command;
  const bool keyOnly = arguments.size() == 2 && arguments[0] == "delete-key";
  if (arguments.size() < 3 && !keyOnly) throw CSettingsUsageError("");
  const std::string_view key = arguments[1];
  const std::size_t slash = key.find('\\');
  // For 'HKLM\SOFTWARE' slash is 4, giving root HKLM and path SOFTWARE. Without a backslash, npos
  // makes the whole key the root and keyPath stays empty.
  const std::optional<Root> root = ParseRoot(key.substr(0, slash));
  if (!root) throw CSettingsUsageError("unknown root in '" + std::string(key) + "'");
  command.root = *root;
  if (slash != std::string_view::npos) command.keyPath = platform::FromUtf8(key.substr(slash + 1));
  if (keyOnly) {
    command.verb = SettingsCommand::Verb::DeleteKey;
    return command;
  }
  command.name = platform::FromUtf8(arguments[2]);
  const std::string_view verb = arguments[0];
  // The count is tested with the verb, so "get" with four arguments ends in the usage error.
  if (verb == "get" && arguments.size() == 3) {
    command.verb = SettingsCommand::Verb::Get;
  } else if (verb == "set" && arguments.size() == 4) {
    command.verb = SettingsCommand::Verb::Set;
    command.value = platform::FromUtf8(arguments[3]);
  } else if (verb == "delete" && arguments.size() == 3) {
    command.verb = SettingsCommand::Verb::Delete;
  } else {
    throw CSettingsUsageError("");
  }
  return command;
}

}  // namespace orvo::settings
