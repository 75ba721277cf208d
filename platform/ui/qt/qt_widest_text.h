#pragma once
#include <QFont>
#include <QtGlobal>
#include <cstddef>
#include <functional>
#include <string_view>

namespace platform::ui {

// The advance of the widest of `count` texts (`textAt(i)` gives text i) as
// QFontMetricsF::horizontalAdvance measures each in `font`: the same value, without shaping
// every text.
//
// A list's No. column holds up to a hundred thousand texts of decimal digits, and shaping each
// was a sixth of opening a full buffer. Fonts shape a run of digits glyph by glyph, each glyph's
// advance changed at most by the glyph after it (a kerning pair), so a digit text's advance is a
// sum taken from a table of the ten digits' and the hundred pairs' advances, exact as Qt keeps
// advances (in 1/64 pixels). The text of the widest sum of each length is then shaped for real:
// when every one agrees with its sum, the widest of them is the answer; when one does not (a
// font with contextual forms of digits), every digit text is shaped after all. Texts other than
// digits, and every text of a short list, are shaped.
qreal WidestTextAdvance(const QFont& font, std::size_t count,
                        const std::function<std::u16string_view(std::size_t)>& textAt);

}  // namespace platform::ui
