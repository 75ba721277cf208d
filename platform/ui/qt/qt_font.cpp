#include "platform/ui/qt/qt_font.h"

#include <QApplication>
#include <QFontMetrics>
#include <algorithm>
#include <cmath>

#include "platform/ui/qt/qt_text.h"

namespace platform::ui {
namespace {

struct FamilySubstitute {
  std::u16string_view faceName;
  const char* family;
};

// The faces the control asks for, and the families of the installed font packages that have the
// same role: a sans serif of the same widths for the labels and lists (Liberation Sans shares
// Arial's, close to those the layout's fixed column widths were made for), a Japanese gothic for
// Japanese texts, and a plainer, wider face for the system font that measures captions.
constexpr FamilySubstitute kFamilySubstitutes[] = {
    {u"MS Sans Serif", "Liberation Sans"},
    {u"MS Shell Dlg", "Liberation Sans"},
    {u"MS Shell Dlg 2", "Liberation Sans"},
    {u"Microsoft Sans Serif", "Liberation Sans"},
    {u"MS UI Gothic", "Noto Sans CJK JP"},
    {u"System", "DejaVu Sans"},
};

constexpr std::uint8_t kPitchMask = 0x03;
constexpr std::uint8_t kFixedPitch = 0x01;
constexpr std::uint8_t kFamilyMask = 0xF0;

QFont::StyleHint StyleHintOf(std::uint8_t pitchAndFamily) {
  switch (pitchAndFamily & kFamilyMask) {
    case 0x10:
      return QFont::Serif;
    case 0x20:
      return QFont::SansSerif;
    case 0x30:
      return QFont::TypeWriter;
    case 0x40:
      return QFont::Cursive;
    case 0x50:
      return QFont::Decorative;
    default:
      return QFont::AnyStyle;
  }
}

// The pixel size whose line height (ascent plus descent) is `cellHeight`, measured on the family
// at a large reference size so that rounding stays small.
int PixelSizeForCellHeight(const QFont& font, int cellHeight) {
  constexpr int kReferenceSize = 100;
  QFont reference = font;
  reference.setPixelSize(kReferenceSize);
  const int referenceHeight = QFontMetrics(reference).height();
  if (referenceHeight <= 0) return cellHeight;
  return std::max(1, static_cast<int>(std::lround(static_cast<double>(cellHeight) * kReferenceSize / referenceHeight)));
}

QFont FullyResolved(QFont font) {
  font.setResolveMask(QFont::AllPropertiesResolved);
  return font;
}

}  // namespace

QString SubstituteFontFamily(std::u16string_view faceName) {
  for (const FamilySubstitute& substitute : kFamilySubstitutes) {
    if (substitute.faceName == faceName) return QString::fromLatin1(substitute.family);
  }
  return ToQString(faceName);
}

QFont ToQFont(const LogicalFont& definition) {
  QFont font = QApplication::font();
  if (!definition.faceName.empty()) font.setFamilies({SubstituteFontFamily(definition.faceName)});
  font.setStyleHint(StyleHintOf(definition.pitchAndFamily));
  font.setFixedPitch((definition.pitchAndFamily & kPitchMask) == kFixedPitch);
  const int weight = definition.weight == 0 ? QFont::Normal : std::clamp(definition.weight, 1, 1000);
  font.setWeight(static_cast<QFont::Weight>(weight));
  font.setItalic(definition.italic);
  font.setUnderline(definition.underline);
  font.setStrikeOut(definition.strikeOut);
  if (definition.height < 0) font.setPixelSize(-definition.height);
  if (definition.height > 0) font.setPixelSize(PixelSizeForCellHeight(font, definition.height));
  return FullyResolved(font);
}

QFont ToQFont(const FontHandle& font) { return font ? ToQFont(font->Definition()) : DefaultQFont(); }

QFont DefaultQFont() { return FullyResolved(QApplication::font()); }

LogicalFont SystemFontDefinition() {
  LogicalFont definition;
  definition.height = 16;
  definition.weight = 700;
  definition.pitchAndFamily = VARIABLE_PITCH | FF_SWISS;
  definition.faceName = u"System";
  return definition;
}

LogicalFont TemplateFontDefinition(std::u16string_view faceName, int pointSize) {
  constexpr int kPixelsPerInch = 96;
  constexpr int kPointsPerInch = 72;
  LogicalFont definition;
  definition.height = -static_cast<int>(std::lround(static_cast<double>(pointSize) * kPixelsPerInch / kPointsPerInch));
  definition.weight = 400;
  definition.charSet = 1;  // the default character set, as the dialog manager asks for it
  definition.faceName = std::u16string(faceName);
  return definition;
}

}  // namespace platform::ui
