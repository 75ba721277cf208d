#pragma once
#include <QString>
#include <cstddef>
#include <optional>
#include <string_view>

namespace platform::ui {

// How much of one line a Qt window lays out. Qt's layout of a wrapped line takes time that grows
// faster than the line, so a line of a megabyte in a box would keep the window from opening for
// minutes; and no box is wide or tall enough for more than the start of such a line to be read
// there. What a box is given stays whole: only what it shows is cut.
inline constexpr std::size_t kLongestShownLine = 4096;

// Where the lines of a text are cut for showing them.
struct ShownLines {
  // The text with every line longer than kLongestShownLine cut there and ended by "…"; a
  // surrogate pair is never split. Line breaks ("\n", "\r\n", "\r") are kept as they are.
  QString text;
  // How many code units at the start of the text are shown as they are: all of them when no line
  // is cut.
  std::size_t unchanged = 0;
};

// The text as a window shows it, or nothing when every line is short enough to be shown whole.
std::optional<ShownLines> CutLongLines(std::u16string_view text);

// One line as a window shows it: the line itself, or its start and "…".
QString ShownLine(std::u16string_view line);

}  // namespace platform::ui
