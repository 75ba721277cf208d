#include "platform/registry/settings_tree_builder.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace platform::registry {
namespace {

std::u16string Folded(std::u16string_view name) {
  std::u16string folded(name);
  for (char16_t& c : folded) c = FoldNameUnit(c);
  return folded;
}

// Sorts values by name and keeps one of each: the first spelling with the last data.
std::vector<SettingsValue> Collapsed(std::vector<SettingsValue> values) {
  std::stable_sort(values.begin(), values.end(),
                   [](const SettingsValue& a, const SettingsValue& b) { return NameLess(a.name, b.name); });
  std::vector<SettingsValue> kept;
  kept.reserve(values.size());
  for (SettingsValue& value : values) {
    if (!kept.empty() && SameName(kept.back().name, value.name)) {
      kept.back().data = std::move(value.data);
    } else {
      kept.push_back(std::move(value));
    }
  }
  return kept;
}

}  // namespace

std::size_t CSettingsTreeBuilder::NameInKeyHash::operator()(const NameInKey& name) const {
  return std::hash<std::u16string>()(name.foldedName) ^ (std::hash<KeyIndex>()(name.key) * 0x9E3779B97F4A7C15ull);
}

CSettingsTreeBuilder::CSettingsTreeBuilder() : nodes(1) {}

CSettingsTreeBuilder::KeyIndex CSettingsTreeBuilder::SubKey(KeyIndex parent, std::u16string_view name) {
  const auto [found, added] = subKeyIndex.try_emplace(NameInKey{parent, Folded(name)}, nodes.size());
  if (!added) return found->second;
  nodes.push_back(Node{std::u16string(name), {}, {}});
  nodes[parent].subKeys.push_back(found->second);
  return found->second;
}

void CSettingsTreeBuilder::SetValue(KeyIndex key, std::u16string name, std::u16string data) {
  nodes[key].values.push_back(SettingsValue{std::move(name), std::move(data)});
}

SettingsKey CSettingsTreeBuilder::Build() {
  subKeyIndex.clear();
  // A key is always added after its parent, so building from the last key to the first finds
  // every sub-key built before the key that holds it, without recursion however deep the tree.
  std::vector<SettingsKey> built(nodes.size());
  for (std::size_t i = nodes.size(); i-- > 0;) {
    Node& node = nodes[i];
    std::sort(node.subKeys.begin(), node.subKeys.end(),
              [&](KeyIndex a, KeyIndex b) { return NameLess(built[a].name, built[b].name); });
    SettingsKey& key = built[i];
    key.name = std::move(node.name);
    key.values = Collapsed(std::move(node.values));
    key.subKeys.reserve(node.subKeys.size());
    for (const KeyIndex subKey : node.subKeys) key.subKeys.push_back(std::move(built[subKey]));
  }
  SettingsKey root = std::move(built[kRoot]);
  nodes.assign(1, Node{});
  return root;
}

}  // namespace platform::registry
