#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace orvo::host {

// How many characters of a text from a module-data file a message shows. The parser's words
// about a syntax error get more, as they come on top of the token they quote.
inline constexpr std::size_t kShownFileText = 80;
inline constexpr std::size_t kShownSyntaxProblem = 240;
// A file's name is shown whole: it is what the user looks for.
inline constexpr std::size_t kShownWhole = std::string_view::npos;

// Text from the file made fit for a one-line message: bad UTF-8 is repaired, a character that
// would break the line or drive the terminal is named the way the parser names one ("<U+000A>"),
// and a text of more than `limit` characters loses its middle to "...": its start tells which
// text it is, its end is where a parser stops.
std::string OneLine(std::string_view text, std::size_t limit);

// OneLine of kShownFileText characters in double quotes.
std::string Quoted(std::string_view text);

// "line:column" of the byte at `offset` of `text`, both counted from 1; the column counts
// characters, not bytes, as people do.
std::string PositionIn(std::string_view text, std::size_t offset);

}  // namespace orvo::host
