/*
 * Holds keys and values in vectors sorted by case-folded name and finds them by binary search.
 * Lookup, insertion and removal all start from LowerBound, so they work only while each vector is
 * in NameLess order with no two names equal under SameName. The vectors are public, so code that
 * fills them directly must keep that order too. A path is cut into names by SplitKeyPath and then
 * followed one level at a time by FindPath.
 */
#include "platform/registry/settings_tree.h"

#include <algorithm>

namespace platform::registry {
namespace {

template <typename Item>
auto LowerBound(std::vector<Item>& items, std::u16string_view name) {
  // Gives the first item not ordered before the name: the match if there is one, otherwise the
  // place to insert it.
  return std::lower_bound(items.begin(), items.end(), name,
                          [](const Item& item, std::u16string_view n) { return NameLess(item.name, n); });
}

template <typename Item>
auto LowerBound(const std::vector<Item>& items, std::u16string_view name) {
  return std::lower_bound(items.begin(), items.end(), name,
                          [](const Item& item, std::u16string_view n) { return NameLess(item.name, n); });
}

template <typename Items>
auto Find(Items& items, std::u16string_view name) {
  auto it = LowerBound(items, name);
  // An absent name lands on its neighbour or the end, so both are ruled out here. The pointer
  // leads into the vector and does not outlast an insertion or removal.
  return (it != items.end() && SameName(it->name, name)) ? &*it : nullptr;
}

template <typename Item>
bool Remove(std::vector<Item>& items, std::u16string_view name) {
  auto it = LowerBound(items, name);
  if (it == items.end() || !SameName(it->name, name)) return false;
  items.erase(it);
  return true;
}

}  // namespace

bool SameName(std::u16string_view a, std::u16string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char16_t x, char16_t y) { return FoldNameUnit(x) == FoldNameUnit(y); });
}

bool NameLess(std::u16string_view a, std::u16string_view b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [](char16_t x, char16_t y) { return FoldNameUnit(x) < FoldNameUnit(y); });
}

std::optional<std::vector<std::u16string_view>> SplitKeyPath(std::u16string_view path) {
  std::vector<std::u16string_view> names;
  if (path.empty()) return names;
  for (;;) {
    const auto separator = path.find(u'\\');
    // The views point into the caller's text, which must outlive them. For "A\B" this takes "A",
    // then "B", where npos makes substr take the rest; "A\" leaves an empty rest, refused on the
    // next turn.
    const auto name = path.substr(0, separator);
    if (name.empty()) return std::nullopt;
    names.push_back(name);
    if (separator == std::u16string_view::npos) return names;
    path.remove_prefix(separator + 1);
  }
}

bool IsStorableKeyName(std::u16string_view name) {
  if (name.empty()) return false;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const char16_t c = name[i];
    if (c < 0x20 || c == 0x7F || c == u'\\') return false;
    if (c >= 0xD800 && c <= 0xDBFF) {
      if (i + 1 == name.size() || name[i + 1] < 0xDC00 || name[i + 1] > 0xDFFF) return false;
      // Steps over the low half just checked, which would otherwise be refused below as unpaired.
      ++i;
    } else if (c >= 0xDC00 && c <= 0xDFFF) {
      return false;
    }
  }
  return true;
}

const SettingsValue* SettingsKey::FindValue(std::u16string_view valueName) const { return Find(values, valueName); }

void SettingsKey::SetValue(std::u16string_view valueName, std::u16string_view data) {
  auto it = LowerBound(values, valueName);
  if (it != values.end() && SameName(it->name, valueName)) {
    // Only the data changes: setting "PATH" over a stored "Path" keeps "Path".
    it->data = data;
    return;
  }
  values.insert(it, SettingsValue{std::u16string(valueName), std::u16string(data)});
}

bool SettingsKey::RemoveValue(std::u16string_view valueName) { return Remove(values, valueName); }

const SettingsKey* SettingsKey::FindSubKey(std::u16string_view keyName) const { return Find(subKeys, keyName); }

SettingsKey* SettingsKey::FindSubKey(std::u16string_view keyName) { return Find(subKeys, keyName); }

SettingsKey& SettingsKey::FindOrAddSubKey(std::u16string_view keyName) {
  auto it = LowerBound(subKeys, keyName);
  if (it != subKeys.end() && SameName(it->name, keyName)) return *it;
  // Inserting at the lower bound keeps the order. The reference goes stale once this key gains or
  // loses a sub-key.
  return *subKeys.insert(it, SettingsKey{std::u16string(keyName), {}, {}});
}

bool SettingsKey::RemoveSubKey(std::u16string_view keyName) { return Remove(subKeys, keyName); }

const SettingsKey* SettingsKey::FindPath(const std::vector<std::u16string_view>& names) const {
  const SettingsKey* key = this;
  for (const auto name : names) {
    key = key->FindSubKey(name);
    if (!key) return nullptr;
  }
  return key;
}

SettingsKey* SettingsKey::FindPath(const std::vector<std::u16string_view>& names) {
  // Casting const away is sound because this overload is called on a non-const key.
  return const_cast<SettingsKey*>(static_cast<const SettingsKey*>(this)->FindPath(names));
}

}  // namespace platform::registry
