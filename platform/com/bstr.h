#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace platform {

// The platform's interface text: a UTF-16 string that may also be null. Null and empty are
// different values across an interface; every reader in this system treats null as "".
class BStr {
 public:
  BStr() = default;
  BStr(std::u16string text) : text(std::move(text)) {}
  BStr(std::u16string_view text) : text(std::u16string(text)) {}
  BStr(const char16_t* chars) {
    if (chars) text = std::u16string(chars);
  }

  static BStr Null() { return BStr(); }

  bool IsNull() const { return !text.has_value(); }
  std::u16string_view View() const { return text ? std::u16string_view(*text) : std::u16string_view(); }
  std::u16string Str() const& { return text.value_or(std::u16string()); }
  // Moves the text out of a temporary, so reading an element costs one copy, not two.
  std::u16string Str() && { return std::move(text).value_or(std::u16string()); }
  std::size_t Length() const { return text ? text->size() : 0; }

  friend bool operator==(const BStr&, const BStr&) = default;

 private:
  std::optional<std::u16string> text;
};

}  // namespace platform
