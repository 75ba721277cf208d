/*
 * Works on a key as a root plus a list of names, with no pointer into a loaded tree. A query loads
 * the root's tree through ReadRoot and walks down to the key again; a change does the same walk
 * inside ModifyRoot by way of Modify. No tree is kept between calls, so a key that has been
 * deleted since it was opened shows up as missing values, an empty sub-key list or a false result.
 */
#include "platform/registry/reg_key.h"

#include <algorithm>
#include <utility>

namespace platform::registry {
namespace {

// The split names are views, while the key object has to outlive the path text it was opened with,
// so they are copied into strings.
std::vector<std::u16string> Owned(const std::vector<std::u16string_view>& names) {
  return {names.begin(), names.end()};
}

}  // namespace

CRegKey::CRegKey(Root root, std::vector<std::u16string> names, Access access)
    : root(root), names(std::move(names)), access(access) {}

std::optional<CRegKey> CRegKey::Open(Root root, std::u16string_view path, Access access) {
  const auto names = SplitKeyPath(path);
  if (!names || !ReadRoot(root).FindPath(*names)) return std::nullopt;
  return CRegKey(root, Owned(*names), access);
}

std::optional<CRegKey> CRegKey::Create(Root root, std::u16string_view path) {
  const auto names = SplitKeyPath(path);
  // These are the limits ParseKeyLine applies when the file is read. A key beyond them would be
  // written and then make the whole root file fail to parse.
  if (!names || names->size() > kMaxKeyDepth) return std::nullopt;
  for (const auto name : *names) {
    if (!IsStorableKeyName(name)) return std::nullopt;
  }
  const bool created = ModifyRoot(root, [&](SettingsKey& settings) {
    SettingsKey* key = &settings;
    for (const auto name : *names) key = &key->FindOrAddSubKey(name);
    return true;
  });
  if (!created) return std::nullopt;
  return CRegKey(root, Owned(*names), Access::Write);
}

std::vector<std::u16string_view> CRegKey::Names() const { return {names.begin(), names.end()}; }

std::optional<SettingsKey> CRegKey::Snapshot() const {
  SettingsKey settings = ReadRoot(root);
  SettingsKey* key = settings.FindPath(Names());
  if (!key) return std::nullopt;
  // The tree is a local copy, so the key can be moved out of it without touching the store.
  return std::move(*key);
}

bool CRegKey::Modify(const std::function<bool(SettingsKey&)>& change) {
  if (access != Access::Write) return false;
  return ModifyRoot(root, [&](SettingsKey& settings) {
    SettingsKey* key = settings.FindPath(Names());
    // A key that has vanished yields false, which makes ModifyRoot leave the file alone instead of
    // bringing the key back.
    return key && change(*key);
  });
}

std::optional<std::size_t> CRegKey::QueryValueSize(std::u16string_view name) const {
  const auto text = QueryString(name);
  if (!text) return std::nullopt;
  // The text "abc" gives (3 + 1) * 2 = 8 bytes, and an empty text gives 2, which tells it from a
  // missing value.
  return (text->size() + 1) * sizeof(char16_t);
}

std::optional<std::u16string> CRegKey::QueryString(std::u16string_view name) const {
  const auto key = Snapshot();
  if (!key) return std::nullopt;
  const SettingsValue* value = key->FindValue(name);
  if (!value) return std::nullopt;
  return value->data;
}

ValueQuery CRegKey::QueryStringInto(std::u16string_view name, std::span<char16_t> buffer, std::size_t& bytes) const {
  bytes = 0;
  const auto text = QueryString(name);
  if (!text) return ValueQuery::Missing;
  const std::size_t units = text->size() + 1;
  // Set before the fit is tested, so that after MoreData the caller knows how much room to
  // provide. The buffer is measured in char16_t units: "abc" needs 4 of them, and a buffer of 3
  // gets MoreData with `bytes` at 8.
  bytes = units * sizeof(char16_t);
  if (units > buffer.size()) return ValueQuery::MoreData;
  std::copy(text->begin(), text->end(), buffer.begin());
  buffer[text->size()] = u'\0';
  return ValueQuery::Found;
}

std::vector<std::u16string> CRegKey::SubKeys() const {
  std::vector<std::u16string> names;
  if (const auto key = Snapshot()) {
    for (const auto& subKey : key->subKeys) names.push_back(subKey.name);
  }
  return names;
}

bool CRegKey::HasSubKey(std::u16string_view subKey) const {
  const auto names = SplitKeyPath(subKey);
  if (!names || names->empty()) return false;
  const auto key = Snapshot();
  return key && key->FindPath(*names);
}

bool CRegKey::SetString(std::u16string_view name, std::u16string_view value) {
  return Modify([&](SettingsKey& key) {
    key.SetValue(name, value);
    return true;
  });
}

bool CRegKey::DeleteValue(std::u16string_view name) {
  return Modify([&](SettingsKey& key) { return key.RemoveValue(name); });
}

bool CRegKey::DeleteSubKeyTree(std::u16string_view subKey) {
  const auto names = SplitKeyPath(subKey);
  // The code below takes the last name off the list, so there must be at least one.
  if (!names || names->empty()) return false;
  return Modify([&](SettingsKey& key) {
    // For a\b\c the parent path is a\b, and c is then removed from b.
    const std::vector<std::u16string_view> parentPath(names->begin(), names->end() - 1);
    SettingsKey* parent = key.FindPath(parentPath);
    return parent && parent->RemoveSubKey(names->back());
  });
}

}  // namespace platform::registry
