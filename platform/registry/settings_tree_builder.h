#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/registry/settings_tree.h"

namespace platform::registry {

// Builds a settings tree from keys and values given in any order, as a file that people edit
// may hold them, in time linear in what it is given: names are found through a hash of their
// case-folded form while reading, and every key's sub-keys and values are put in name order once,
// at the end. The rules are those of the tree: the spelling that came first is kept, and a value
// given twice keeps the data given last.
class CSettingsTreeBuilder {
 public:
  using KeyIndex = std::size_t;
  static constexpr KeyIndex kRoot = 0;

  CSettingsTreeBuilder();

  // The sub-key `name` of `parent`, added when it is not there yet.
  KeyIndex SubKey(KeyIndex parent, std::u16string_view name);
  void SetValue(KeyIndex key, std::u16string name, std::u16string data);

  // The tree, each key's sub-keys and values in name order. The builder is empty afterwards.
  SettingsKey Build();

 private:
  struct Node {
    std::u16string name;
    std::vector<SettingsValue> values;
    std::vector<KeyIndex> subKeys;
  };
  struct NameInKey {
    KeyIndex key;
    std::u16string foldedName;
    friend bool operator==(const NameInKey&, const NameInKey&) = default;
  };
  struct NameInKeyHash {
    std::size_t operator()(const NameInKey& name) const;
  };

  std::vector<Node> nodes;
  std::unordered_map<NameInKey, KeyIndex, NameInKeyHash> subKeyIndex;
};

}  // namespace platform::registry
