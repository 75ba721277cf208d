#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::registry {

// Key and value names match without regard to the case of the Latin letters, as the platform's
// do; the spelling given when a name was first stored is the one kept and shown.
bool SameName(std::u16string_view a, std::u16string_view b);
// One code unit of a name as SameName compares it: a to z as A to Z.
constexpr char16_t FoldNameUnit(char16_t c) {
  return (c >= u'a' && c <= u'z') ? static_cast<char16_t>(c - u'a' + u'A') : c;
}
// The order names are kept in, matching SameName, so "Clsid" and "CLSID" sit in one place.
bool NameLess(std::u16string_view a, std::u16string_view b);

// Keys nest at most this deep below their root, as the platform's do; a deeper path is refused.
inline constexpr std::size_t kMaxKeyDepth = 512;

// A key path: names separated by backslashes. "" names the root itself; an empty name inside a
// path ("A\\\\B", a leading or trailing backslash) makes the whole path invalid.
std::optional<std::vector<std::u16string_view>> SplitKeyPath(std::u16string_view path);

// Whether a key name can be stored: not empty, no backslash, no control character and no
// unpaired surrogate (the file keeps key names as plain UTF-8 between brackets).
bool IsStorableKeyName(std::u16string_view name);

struct SettingsValue {
  std::u16string name;  // "" is the key's default value
  std::u16string data;
  friend bool operator==(const SettingsValue&, const SettingsValue&) = default;
};

// One key of a settings root with its values and sub-keys, each kept in name order so the file
// a root is written to does not depend on the order of the changes.
struct SettingsKey {
  std::u16string name;
  std::vector<SettingsValue> values;
  std::vector<SettingsKey> subKeys;

  const SettingsValue* FindValue(std::u16string_view valueName) const;
  void SetValue(std::u16string_view valueName, std::u16string_view data);
  bool RemoveValue(std::u16string_view valueName);

  const SettingsKey* FindSubKey(std::u16string_view keyName) const;
  SettingsKey* FindSubKey(std::u16string_view keyName);
  SettingsKey& FindOrAddSubKey(std::u16string_view keyName);
  bool RemoveSubKey(std::u16string_view keyName);

  // Follows a path of names from this key; null when a key on the way is missing.
  const SettingsKey* FindPath(const std::vector<std::u16string_view>& names) const;
  SettingsKey* FindPath(const std::vector<std::u16string_view>& names);

  friend bool operator==(const SettingsKey&, const SettingsKey&) = default;
};

}  // namespace platform::registry
