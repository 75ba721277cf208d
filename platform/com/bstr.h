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
  BStr(std::u16string text) : text_(std::move(text)) {}
  BStr(std::u16string_view text) : text_(std::u16string(text)) {}
  BStr(const char16_t* text) {
    if (text) text_ = std::u16string(text);
  }

  static BStr Null() { return BStr(); }

  bool IsNull() const { return !text_.has_value(); }
  std::u16string_view View() const { return text_ ? std::u16string_view(*text_) : std::u16string_view(); }
  std::u16string Str() const& { return text_.value_or(std::u16string()); }
  // Moves the text out of a temporary, so reading an element costs one copy, not two.
  std::u16string Str() && { return std::move(text_).value_or(std::u16string()); }
  std::size_t Length() const { return text_ ? text_->size() : 0; }

  friend bool operator==(const BStr&, const BStr&) = default;

 private:
  std::optional<std::u16string> text_;
};

}  // namespace platform
