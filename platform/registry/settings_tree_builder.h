#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "platform/registry/settings_tree.h"

namespace platform::registry {

// Builds a settings tree from keys and values given in any order, as a file that people edit
// may hold them, in time linear in what it is given. While a key's sub-keys come in name order,
// as the store writes them, each new one is appended and found again by binary search; once one
// comes out of order, that key's sub-keys are found through a hash of their parent and case-folded
// name instead, and they are put in order once, at the end, as are values that came out of order.
// The rules are those of the tree: the spelling that came first is kept, and a value given twice
// keeps the data given last.
class CSettingsTreeBuilder {
 public:
  using KeyIndex = std::size_t;
  static constexpr KeyIndex kRoot = 0;

  CSettingsTreeBuilder();
  CSettingsTreeBuilder(const CSettingsTreeBuilder&) = delete;
  CSettingsTreeBuilder& operator=(const CSettingsTreeBuilder&) = delete;

  // The key at the path of `names` below the root, adding the keys that are not there yet. A path
  // that starts as the one before it (a key, then its sub-keys) finds the shared keys again
  // without looking them up.
  KeyIndex KeyAt(const std::vector<std::u16string_view>& names);
  void SetValue(KeyIndex key, std::u16string name, std::u16string data);

  // The tree, each key's sub-keys and values in name order. The builder is empty afterwards.
  SettingsKey Build();

 private:
  struct Node {
    KeyIndex parent = kRoot;
    std::u16string name;
    std::vector<SettingsValue> values;
    std::vector<KeyIndex> subKeys;
    // Whether subKeys are still in name order; if not, they are in the hash index.
    bool ordered = true;
  };
  // A key looked for: its parent and its name in any spelling.
  struct Probe {
    KeyIndex parent;
    std::u16string_view name;
  };
  // The index holds key numbers only; names are read from the nodes, never copied.
  struct ProbeHash {
    using is_transparent = void;
    const std::vector<Node>* nodes;
    std::size_t operator()(const Probe& probe) const;
    std::size_t operator()(KeyIndex key) const { return (*this)(Probe{(*nodes)[key].parent, (*nodes)[key].name}); }
  };
  struct ProbeEqual {
    using is_transparent = void;
    const std::vector<Node>* nodes;
    bool operator()(const Probe& probe, KeyIndex key) const;
    bool operator()(KeyIndex key, const Probe& probe) const { return (*this)(probe, key); }
    bool operator()(KeyIndex a, KeyIndex b) const { return (*this)(Probe{(*nodes)[a].parent, (*nodes)[a].name}, b); }
  };

  KeyIndex SubKey(KeyIndex parent, std::u16string_view name);
  KeyIndex AddSubKey(KeyIndex parent, std::u16string_view name);

  std::vector<Node> nodes;
  std::unordered_set<KeyIndex, ProbeHash, ProbeEqual> subKeyIndex;
  std::vector<KeyIndex> lastPath;
};

}  // namespace platform::registry
