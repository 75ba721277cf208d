#include "platform/registry/settings_tree_builder.h"

#include <algorithm>
#include <utility>

namespace platform::registry {
namespace {

// Puts values in name order and keeps one of each, in place: the first spelling with the last
// data. Values in order already, as the store writes them, are left as they are.
void Collapse(std::vector<SettingsValue>& values) {
  const auto outOfOrder = std::adjacent_find(values.begin(), values.end(), [](const auto& a, const auto& b) {
    return !NameLess(a.name, b.name);
  });
  if (outOfOrder == values.end()) return;
  std::stable_sort(values.begin(), values.end(),
                   [](const SettingsValue& a, const SettingsValue& b) { return NameLess(a.name, b.name); });
  std::size_t kept = 0;
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (kept > 0 && SameName(values[kept - 1].name, values[i].name)) {
      values[kept - 1].data = std::move(values[i].data);
    } else if (kept++ != i) {
      values[kept - 1] = std::move(values[i]);
    }
  }
  values.resize(kept);
}

}  // namespace

std::size_t CSettingsTreeBuilder::ProbeHash::operator()(const Probe& probe) const {
  // FNV-1a over the parent's number and the folded name.
  std::size_t hash = 14695981039346656037ull ^ probe.parent;
  for (const char16_t c : probe.name) hash = (hash ^ FoldNameUnit(c)) * 1099511628211ull;
  return hash;
}

bool CSettingsTreeBuilder::ProbeEqual::operator()(const Probe& probe, KeyIndex key) const {
  const Node& node = (*nodes)[key];
  return node.parent == probe.parent && SameName(node.name, probe.name);
}

CSettingsTreeBuilder::CSettingsTreeBuilder() : nodes(1), subKeyIndex(0, ProbeHash{&nodes}, ProbeEqual{&nodes}) {}

CSettingsTreeBuilder::KeyIndex CSettingsTreeBuilder::SubKey(KeyIndex parent, std::u16string_view name) {
  Node& holder = nodes[parent];
  if (!holder.ordered) {
    const auto found = subKeyIndex.find(Probe{parent, name});
    return found != subKeyIndex.end() ? *found : AddSubKey(parent, name);
  }
  if (holder.subKeys.empty() || NameLess(nodes[holder.subKeys.back()].name, name)) return AddSubKey(parent, name);
  const auto at = std::lower_bound(holder.subKeys.begin(), holder.subKeys.end(), name,
                                   [&](KeyIndex key, std::u16string_view n) { return NameLess(nodes[key].name, n); });
  if (at != holder.subKeys.end() && SameName(nodes[*at].name, name)) return *at;
  // Out of order: from now on this key's sub-keys are found through the index.
  holder.ordered = false;
  subKeyIndex.insert(holder.subKeys.begin(), holder.subKeys.end());
  return AddSubKey(parent, name);
}

CSettingsTreeBuilder::KeyIndex CSettingsTreeBuilder::AddSubKey(KeyIndex parent, std::u16string_view name) {
  const KeyIndex key = nodes.size();
  nodes.push_back(Node{parent, std::u16string(name), {}, {}, true});
  nodes[parent].subKeys.push_back(key);
  if (!nodes[parent].ordered) subKeyIndex.insert(key);
  return key;
}

CSettingsTreeBuilder::KeyIndex CSettingsTreeBuilder::KeyAt(const std::vector<std::u16string_view>& names) {
  std::size_t shared = 0;
  while (shared < lastPath.size() && shared < names.size() && SameName(nodes[lastPath[shared]].name, names[shared]))
    ++shared;
  lastPath.resize(shared);
  KeyIndex key = shared == 0 ? kRoot : lastPath.back();
  for (std::size_t i = shared; i < names.size(); ++i) {
    key = SubKey(key, names[i]);
    lastPath.push_back(key);
  }
  return key;
}

void CSettingsTreeBuilder::SetValue(KeyIndex key, std::u16string name, std::u16string data) {
  nodes[key].values.push_back(SettingsValue{std::move(name), std::move(data)});
}

SettingsKey CSettingsTreeBuilder::Build() {
  subKeyIndex.clear();
  lastPath.clear();
  // A key is always added after its parent, so building from the last key to the first finds
  // every sub-key built before the key that holds it, without recursion however deep the tree.
  std::vector<SettingsKey> built(nodes.size());
  for (std::size_t i = nodes.size(); i-- > 0;) {
    Node& node = nodes[i];
    if (!node.ordered) {
      std::sort(node.subKeys.begin(), node.subKeys.end(),
                [&](KeyIndex a, KeyIndex b) { return NameLess(built[a].name, built[b].name); });
    }
    SettingsKey& key = built[i];
    key.name = std::move(node.name);
    key.values = std::move(node.values);
    Collapse(key.values);
    key.subKeys.reserve(node.subKeys.size());
    for (const KeyIndex subKey : node.subKeys) key.subKeys.push_back(std::move(built[subKey]));
  }
  SettingsKey root = std::move(built[kRoot]);
  nodes.assign(1, Node{});
  return root;
}

}  // namespace platform::registry
