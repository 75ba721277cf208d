#pragma once
#include <QFont>
#include <QString>
#include <string_view>

#include "platform/ui/font.h"

namespace platform::ui {

// The family that stands in for a face name of the platform the control was designed on
// ("MS Sans Serif" is Liberation Sans, "MS UI Gothic" is Noto Sans CJK JP); other names are asked
// for as they are, and fontconfig picks its own fallback for the ones it does not know. The
// platform's system font ("System") is DejaVu Sans as well.
QString SubstituteFontFamily(std::u16string_view faceName);

// The Qt font for a logical font definition:
// - a negative height is the character height, which is Qt's pixel size; a positive height is
//   the cell height (character height plus internal leading), scaled to a pixel size by the
//   family's own ratio of pixel size to line height; 0 keeps the default font's size;
// - weights keep their 1-1000 scale (0 is normal); italic, underline and strike-out carry over;
// - the family bits of pitchAndFamily become the style hint, fixed pitch is kept;
// - width, escapement and orientation have no counterpart and are left out.
// The result has every property marked as set, so a child never inherits parts of its parent's
// font: each window shows exactly the font it was given, as on the platform.
QFont ToQFont(const LogicalFont& definition);

// A null font stands for the platform's default font, the application font.
QFont ToQFont(const FontHandle& font);

// The application font with every property marked as set.
QFont DefaultQFont();

// The stand-in for the platform's system font, the font a drawing surface starts with: the
// "System" face (DejaVu Sans here), bold, 16 pixels from the top of the tallest letter to the
// bottom of the lowest. Captions measured in it come out wider than in the dialog's fonts, by
// about the 2 pixels per character that the control's width rules take off again.
LogicalFont SystemFontDefinition();

// The logical font of a dialog template: the face at the point size, at 96 pixels per inch.
LogicalFont TemplateFontDefinition(std::u16string_view faceName, int pointSize);

}  // namespace platform::ui
