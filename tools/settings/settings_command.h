#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/registry/reg_key.h"
#include "platform/text/expected.h"

namespace orvo::settings {

// What the command line asked of orvo-settings.
struct SettingsCommand {
  enum class Verb { Help, Get, Set, Delete, DeleteKey };
  Verb verb = Verb::Help;
  platform::registry::Root root = platform::registry::Root::LocalMachine;
  std::u16string keyPath;
  std::u16string name;
  std::u16string value;  // set
};

// The arguments without the program name: "--help", "delete-key" and a key, or a verb, a key that
// starts with its root and a value name (and for "set" the value). A command line that does not
// say what to do fails, saying why.
platform::CExpected<SettingsCommand> ParseSettingsCommand(const std::vector<std::string_view>& arguments);

}  // namespace orvo::settings
