#pragma once
#include <QFont>
#include <string_view>

namespace platform::ui {

// The width of a line as a box shows it (ShownLine), in QFontMetrics' whole pixels in `font`.
//
// The lines lately measured are remembered with their widths while the font stays the same: the
// detail box's text is measured for its scroll bars on every row shown, and an entry's lines (its
// event's texts, its state line) recur from row to row, where shaping each again was most of the
// cost of showing a row. A line is the same width whenever it is measured in the same font, so
// what is remembered is what measuring gives.
int ShownLineWidth(const QFont& font, std::u16string_view line);

}  // namespace platform::ui
