#pragma once
#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/registry/settings_file.h"

namespace platform::registry {

enum class Access { Read, Write };

// Outcome of reading a value into the caller's buffer.
enum class ValueQuery { Found, Missing, MoreData };

// An open key of the settings store. The key is named by its root and path; every query reads
// the root's file as it is now, and every change is made under the writers' lock, so two
// processes holding the same key see each other's changes and never lose one.
class CRegKey {
 public:
  // Opens an existing key; neither access creates anything.
  static std::optional<CRegKey> Open(Root root, std::u16string_view path, Access access);
  // Opens a key for writing, creating the missing keys on its path.
  static std::optional<CRegKey> Create(Root root, std::u16string_view path);

  CRegKey(CRegKey&&) noexcept = default;
  CRegKey& operator=(CRegKey&&) noexcept = default;
  CRegKey(const CRegKey&) = delete;
  CRegKey& operator=(const CRegKey&) = delete;

  // Size of a text value in bytes as the platform reports it: UTF-16 with its terminating zero.
  std::optional<std::size_t> QueryValueSize(std::u16string_view name) const;
  // "" names the key's default value.
  std::optional<std::u16string> QueryString(std::u16string_view name) const;
  // Copies a text value with its terminating zero into `buffer`, the way the platform's value
  // query fills a caller's buffer: `bytes` receives the value's size in bytes (0 when it is
  // missing). A value that does not fit is not copied at all (MoreData), so nothing is ever
  // written past the buffer.
  ValueQuery QueryStringInto(std::u16string_view name, std::span<char16_t> buffer, std::size_t& bytes) const;
  std::vector<std::u16string> SubKeys() const;
  // `subKey` may be a path below this key.
  bool HasSubKey(std::u16string_view subKey) const;

  // Changes need write access and a key that still exists.
  bool SetString(std::u16string_view name, std::u16string_view value);
  bool DeleteValue(std::u16string_view name);
  // Deletes the key at `subKey` (a path below this key) with everything under it.
  bool DeleteSubKeyTree(std::u16string_view subKey);

 private:
  CRegKey(Root root, std::vector<std::u16string> names, Access access);
  std::vector<std::u16string_view> Names() const;
  std::optional<SettingsKey> Snapshot() const;
  bool Modify(const std::function<bool(SettingsKey&)>& change);

  Root root;
  std::vector<std::u16string> names;
  Access access;
};

}  // namespace platform::registry
