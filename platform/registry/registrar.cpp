/*
 * Applies a registration script to the settings store, root by root. The script is parsed whole
 * before any file is touched; then one ModifyRoot call for each distinct root runs Register or
 * Unregister, which walk the script's keys and the stored tree side by side.
 */
#include "platform/registry/registrar.h"

#include <algorithm>
#include <vector>

#include "platform/registry/registration_script.h"

namespace platform::registry {
namespace {

void Register(SettingsKey& parent, const ScriptKey& entry) {
  // Has to come before FindOrAddSubKey, or values and sub-keys from an earlier registration would
  // survive in the key.
  if (entry.mode == ScriptKeyMode::ForceRemove) parent.RemoveSubKey(entry.name);
  SettingsKey& key = parent.FindOrAddSubKey(entry.name);
  if (entry.defaultValue) key.SetValue(u"", *entry.defaultValue);
  for (const auto& value : entry.values) key.SetValue(value.name, value.data);
  for (const auto& subKey : entry.subKeys) Register(key, subKey);
}

void Unregister(SettingsKey& parent, const ScriptKey& entry) {
  SettingsKey* key = parent.FindSubKey(entry.name);
  if (!key) return;
  if (entry.mode == ScriptKeyMode::ForceRemove) {
    parent.RemoveSubKey(entry.name);
    return;
  }
  // Sub-keys go first so that the emptiness test below can succeed: with a plain key A holding
  // just a plain key B, B is removed, which leaves A empty and removable.
  for (const auto& subKey : entry.subKeys) Unregister(*key, subKey);
  if (entry.mode == ScriptKeyMode::NoRemove) return;
  for (const auto& value : entry.values) key->RemoveValue(value.name);
  if (entry.defaultValue) key->RemoveValue(u"");
  // `key` points into `parent`, so it must not be used after this removal.
  if (key->values.empty() && key->subKeys.empty()) parent.RemoveSubKey(entry.name);
}

}  // namespace

HRESULT RunRegistrationScript(std::u16string_view script,
                              const std::map<std::u16string, std::u16string>& replacements,
                              RegistrationMode mode) {
  const auto roots = ParseRegistrationScript(script, replacements);
  if (!roots) return E_INVALIDARG;
  // A root named in several blocks is listed once: HKCR, HKLM, HKCR gives two steps, the first
  // applying both HKCR blocks in script order.
  std::vector<Root> order;
  for (const auto& root : *roots) {
    if (std::find(order.begin(), order.end(), root.root) == order.end()) order.push_back(root.root);
  }
  for (const Root root : order) {
    const bool written = ModifyRoot(root, [&](SettingsKey& settings) {
      for (const auto& scriptRoot : *roots) {
        if (scriptRoot.root != root) continue;
        for (const auto& key : scriptRoot.keys) {
          if (mode == RegistrationMode::Register) {
            Register(settings, key);
          } else {
            Unregister(settings, key);
          }
        }
      }
      return true;
    });
    if (!written) return E_FAIL;
  }
  return S_OK;
}

HRESULT RunRegistrationScript(std::u16string_view script,
                              const std::map<std::u16string, std::u16string>& replacements, bool registering) {
  return RunRegistrationScript(script, replacements,
                               registering ? RegistrationMode::Register : RegistrationMode::Unregister);
}

}  // namespace platform::registry
