#pragma once
#include <string>
#include <string_view>

namespace orvo {

// The message shown when the module of `code` cannot be loaded, in that module's language as
// far as it has one: codes a to e (in either case) have their own text, every other code the
// English one.
std::u16string LanguageLoadFailureText(std::u16string_view code);

}  // namespace orvo
