#pragma once
#include <string>
#include <string_view>

namespace orvo {

// The one-letter code of the language resource module for a language name: "GERMAN" a,
// "ENGLISH" b, "FRENCH" c, "SPANISH" d, "ITALIAN" e, "JAPANESE" j, "CHINESE" z. The names are
// compared exactly, case and all; any other name gets the English module, b.
std::u16string LanguageCode(std::u16string_view name);

// The message shown when the module of `code` cannot be loaded, in that module's language as
// far as it has one: codes a to e (in either case) have their own text, every other code the
// English one.
std::u16string LanguageLoadFailureText(std::u16string_view code);

}  // namespace orvo
