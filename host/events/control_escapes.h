#pragma once
#include <string>
#include <string_view>

namespace orvo::events {

// Texts from a file reach line-based outputs with their control characters spelled out, so that
// an event text cannot add a column or a row, retitle a terminal or clear it.

// One cell of a tab-separated line: a line break ("\r\n", or a lone "\r" or "\n") as \n or \r,
// a tab as \t, a backslash as \\, every other control character (C0, DEL, C1) as \xHH. Such a
// cell reads back unchanged by undoing the escapes.
std::string TabSeparatedCell(std::u16string_view text);

// UTF-8 text for a terminal: line feeds, tabs and a carriage return before a line feed stay,
// every other control character (C0, DEL, C1) becomes \xHH.
std::string TerminalSafeText(std::string_view utf8);

}  // namespace orvo::events
