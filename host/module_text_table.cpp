/*
 * Gives each distinct text one TextId. Prepare hashes what a text means and prefetches its slot;
 * Intern then looks it up and adds it only if no equal text is there. The table's keys hold just a
 * hash and an id, so a comparison reads the text back from the CModuleTexts it shares.
 */
#include "host/module_text_table.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "host/json_string_escapes.h"

namespace orvo::host {
namespace {

// Event texts are long and many: a hash that takes 32 bytes at a step, in four independent lanes
// the processor computes side by side.
std::uint32_t TextHash(std::string_view text) {
  constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15ull;
  constexpr std::size_t kLanes = 4, kWord = sizeof(std::uint64_t), kStep = kLanes * kWord;
  std::uint64_t lanes[kLanes] = {text.size(), 1, 2, 3};
  std::size_t i = 0;
  for (; i + kStep <= text.size(); i += kStep) {
    for (std::size_t lane = 0; lane < kLanes; ++lane) {
      std::uint64_t word;
      std::memcpy(&word, text.data() + i + lane * kWord, kWord);
      lanes[lane] = std::rotl((lanes[lane] ^ word) * kMultiplier, 29);
    }
  }
  std::uint64_t hash = lanes[0] ^ std::rotl(lanes[1], 16) ^ std::rotl(lanes[2], 32) ^ std::rotl(lanes[3], 48);
  // The rest goes in words of eight bytes, the last filled up with zeros: 45 bytes make one
  // 32-byte step, a word of 8 and one of 5.
  for (; i < text.size(); i += kWord) {
    std::uint64_t word = 0;
    std::memcpy(&word, text.data() + i, std::min(kWord, text.size() - i));
    hash = std::rotl((hash ^ word) * kMultiplier, 29);
  }
  hash *= kMultiplier;
  return static_cast<std::uint32_t>(hash ^ (hash >> 32));
}

}  // namespace

CModuleTextTable::Pending CModuleTextTable::Prepare(const WrittenText& text, std::string_view meant) const {
  const Pending pending{text, meant, TextHash(meant)};
  if (!meant.empty()) table.prefetch(Probe{meant, pending.hash});
  return pending;
}

TextId CModuleTextTable::Intern(const Pending& text) {
  if (text.meant.empty()) return kEmptyText;
  // The lambda runs only when no equal text is found, so a repeated text stores nothing.
  const auto it = table.lazy_emplace(Probe{text.meant, text.hash}, [&](const auto& construct) {
    construct(Key{text.hash, texts.AddUtf8(text.text.written, text.text.escaped ? TextForm::JsonEscaped : TextForm::Utf8)});
  });
  return it->id;
}

bool CModuleTextTable::KeyEquals::operator()(const Key& key, const Probe& probe) const {
  // Differing hashes settle most comparisons before any escapes need undoing.
  if (key.hash != probe.hash) return false;
  const AddedUtf8 added = texts->Added(key.id);
  if (added.form == TextForm::Utf8) return added.text == probe.meant;
  unescaped.clear();
  AppendUnescapedJson(added.text, unescaped);
  return unescaped == probe.meant;
}

}  // namespace orvo::host
