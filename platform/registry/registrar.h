#pragma once
#include <map>
#include <string>
#include <string_view>

#include "platform/com/hresult.h"

namespace platform::registry {

enum class RegistrationMode { Register, Unregister };

// Runs a registration script (see registration_script.h for its form) against the settings
// store. Registering creates the script's keys and values, replacing ForceRemove keys whole.
// Unregistering removes ForceRemove keys whole, leaves NoRemove keys as they are (while still
// visiting the keys below them), and removes a plain key's values set by the script and then the
// key itself once it holds no other value and no sub-key, so content other registrations put
// there survives.
//
// Results: S_OK; E_INVALIDARG for a script that does not parse or names an unknown replacement,
// in which case nothing is changed; E_FAIL when a root's file cannot be written (or holds text
// that is not a settings file, which is then left alone). Each root is changed in one atomic
// step, in the order the script first names them; a failing root does not undo earlier ones.
HRESULT RunRegistrationScript(std::u16string_view script,
                              const std::map<std::u16string, std::u16string>& replacements,
                              RegistrationMode mode);

// The same, with the platform registrar's flag: true registers, false unregisters.
HRESULT RunRegistrationScript(std::u16string_view script,
                              const std::map<std::u16string, std::u16string>& replacements, bool registering);

}  // namespace platform::registry
