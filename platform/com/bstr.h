#pragma once
#include <cstdint>
#include <cstring>
#include <limits>
#include <new>
#include <string>
#include <string_view>
#include <utility>

namespace platform {

// The platform's interface text: a UTF-16 string that may also be null. Null and empty are
// different values across an interface; every reader in this system treats null as "".
//
// A text never changes once made, so copies share it: reading an array element, keeping a text
// in a row's record and handing it on cost a count, not a copy. A text is one block (its count,
// its length and its characters) behind one pointer, so an array of many short texts carries
// little beside the characters themselves. The count is a plain one: the platform's objects, its
// texts among them, live on the one thread that runs the control and its windows.
class BStr {
 public:
  BStr() = default;
  BStr(const std::u16string& text) : block(Make(text)) {}
  // A string handed over is let go of at once, so that a long text is not held twice for longer
  // than it takes to copy it.
  BStr(std::u16string&& text) : block(Make(text)) { std::u16string().swap(text); }
  BStr(std::u16string_view text) : block(Make(text)) {}
  BStr(const char16_t* text) {
    if (text) block = Make(text);
  }
  BStr(const BStr& other) noexcept : block(other.block) {
    if (block) ++block->references;
  }
  BStr(BStr&& other) noexcept : block(std::exchange(other.block, nullptr)) {}
  BStr& operator=(BStr other) noexcept {
    std::swap(block, other.block);
    return *this;
  }
  ~BStr() { Release(); }

  static BStr Null() { return BStr(); }

  bool IsNull() const { return block == nullptr; }
  std::u16string_view View() const {
    return block ? std::u16string_view(block->Characters(), block->length) : std::u16string_view();
  }
  std::u16string Str() const { return std::u16string(View()); }
  std::size_t Length() const { return block ? block->length : 0; }

  friend bool operator==(const BStr& a, const BStr& b) {
    return a.IsNull() == b.IsNull() && a.View() == b.View();
  }

 private:
  struct Block {
    std::uint32_t references;
    std::uint32_t length;
    char16_t* Characters() { return reinterpret_cast<char16_t*>(this + 1); }
  };
  static_assert(alignof(Block) >= alignof(char16_t));

  // A text of more than 4 Gi characters cannot be made, as the platform cannot make one either.
  static Block* Make(std::u16string_view text) {
    if (text.size() > std::numeric_limits<std::uint32_t>::max()) throw std::bad_alloc();
    void* memory = ::operator new(sizeof(Block) + text.size() * sizeof(char16_t));
    Block* made = new (memory) Block{1, static_cast<std::uint32_t>(text.size())};
    if (!text.empty()) std::memcpy(made->Characters(), text.data(), text.size() * sizeof(char16_t));
    return made;
  }

  void Release() noexcept {
    if (!block || --block->references != 0) return;
    block->~Block();
    ::operator delete(block);
  }

  Block* block = nullptr;
};

}  // namespace platform
