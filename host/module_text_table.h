#pragma once
#include <absl/container/flat_hash_set.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "host/module_texts.h"

namespace orvo::host {

// An event text as a module-data file writes it, with or without escapes.
struct WrittenText {
  std::string_view written;
  bool escaped = false;
};

// Adds the texts of a file being read to its CModuleTexts, each distinct text once: a text
// written again, with escapes or without, gets the TextId it got the first time.
class CModuleTextTable {
 public:
  explicit CModuleTextTable(CModuleTexts& texts) : texts(texts), table(0, KeyHash(), KeyEquals(texts)) {}

  // A text about to be interned, with its hash. Its place in the table is asked of memory when it
  // is prepared, so that interning it once the texts after it are read finds the place at hand:
  // on a buffer whose texts all differ, the wait for that place was most of the interning.
  struct Pending {
    WrittenText text;
    std::string_view meant;
    std::uint32_t hash = 0;
  };

  // `meant` is the text that `text` stands for: itself, or what its escapes stand for; it must
  // stay as it is until the text is interned.
  Pending Prepare(const WrittenText& text, std::string_view meant) const;
  TextId Intern(const Pending& text);

 private:
  // A text of the table: its TextId and its hash, worked out once, so that the table grows
  // without reading every text again. Eight bytes a text, so that the table of a buffer whose
  // texts all differ stays a fraction of the texts and misses the cache as little as it can.
  struct Key {
    std::uint32_t hash = 0;
    TextId id = kEmptyText;
  };
  // A text being looked up: the text it stands for and its hash.
  struct Probe {
    std::string_view meant;
    std::uint32_t hash = 0;
  };
  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(const Key& key) const noexcept { return Spread(key.hash); }
    std::size_t operator()(const Probe& probe) const noexcept { return Spread(probe.hash); }
    static std::size_t Spread(std::uint32_t hash) { return static_cast<std::size_t>(hash * 0x9E3779B97F4A7C15ull); }
  };
  // Compares with a text of the table by what its escapes stand for, undone into a room kept.
  class KeyEquals {
   public:
    using is_transparent = void;
    explicit KeyEquals(const CModuleTexts& texts) : texts(&texts) {}
    bool operator()(const Key& a, const Key& b) const { return a.id == b.id; }
    bool operator()(const Key& key, const Probe& probe) const;
    bool operator()(const Probe& probe, const Key& key) const { return (*this)(key, probe); }

   private:
    const CModuleTexts* texts;
    mutable std::string unescaped;
  };

  CModuleTexts& texts;
  absl::flat_hash_set<Key, KeyHash, KeyEquals> table;
};

}  // namespace orvo::host
