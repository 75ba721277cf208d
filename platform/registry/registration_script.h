#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/registry/settings_file.h"

namespace platform::registry {

// How unregistration treats a key: a plain key goes once nothing but the script's own content
// is left in it, NoRemove keys stay whatever they hold, ForceRemove keys go whole (and are also
// replaced whole at registration).
enum class ScriptKeyMode { Plain, NoRemove, ForceRemove };

struct ScriptValue {
  std::u16string name;
  std::u16string data;
};

struct ScriptKey {
  ScriptKeyMode mode = ScriptKeyMode::Plain;
  std::u16string name;
  std::optional<std::u16string> defaultValue;
  std::vector<ScriptValue> values;
  std::vector<ScriptKey> subKeys;
};

struct ScriptRoot {
  Root root = Root::ClassesRoot;
  std::vector<ScriptKey> keys;
};

// Parses a registration script:
//
//   HKCR { NoRemove CLSID { ForceRemove {GUID} = s 'Name' { InprocServer32 = s '%MODULE%'
//          { val ThreadingModel = s 'Apartment' } } } }
//
// Roots are HKCR, HKLM and HKCU (or their HKEY_ names). Tokens are separated by white space; a
// name in single quotes may hold anything but a backslash, '' standing for a quote; the words
// NoRemove, ForceRemove, val and the type s are recognised without regard to case when unquoted.
// Only text values (s) exist in the store. %NAME% is replaced from `replacements` (names without
// regard to case, the replacement taken literally) and %% stands for %. Yields nullopt for a
// script that does not parse or names an unknown replacement.
std::optional<std::vector<ScriptRoot>> ParseRegistrationScript(
    std::u16string_view script, const std::map<std::u16string, std::u16string>& replacements);

}  // namespace platform::registry
