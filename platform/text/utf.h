#pragma once
#include <string>
#include <string_view>

namespace platform {

// Conversions at the edges of the system (terminal, JSON, file names). Inside, text is UTF-16.
// Ill-formed input is not rejected: an unpaired surrogate or a bad byte becomes U+FFFD.
std::string ToUtf8(std::u16string_view text);
// The same appended to `out`, for a text written piece by piece.
void AppendUtf8(std::string& out, std::u16string_view text);
std::u16string FromUtf8(std::string_view text);
// Appends the UTF-8 bytes of one code point.
void AppendUtf8(std::string& out, char32_t codePoint);

// The code units as a file stores them: two bytes each, the low one first, without a byte-order mark.
std::string ToUtf16LittleEndian(std::u16string_view text);
// The same appended to `bytes`, which is cheaper for a text written piece by piece.
void AppendUtf16LittleEndian(std::string& bytes, std::u16string_view text);

}  // namespace platform
