#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace platform::ui {

// A logical font definition, as the platform's font creation takes it.
struct LogicalFont {
  int height = 0;  // negative: character height in pixels
  int width = 0;
  int escapement = 0;
  int orientation = 0;
  int weight = 400;
  bool italic = false;
  bool underline = false;
  bool strikeOut = false;
  std::uint8_t charSet = 0;
  std::uint8_t outPrecision = 0;
  std::uint8_t clipPrecision = 0;
  std::uint8_t quality = 0;
  std::uint8_t pitchAndFamily = 0;
  std::u16string faceName;

  friend bool operator==(const LogicalFont&, const LogicalFont&) = default;
};

inline constexpr std::uint8_t ANSI_CHARSET = 0;
inline constexpr std::uint8_t SHIFTJIS_CHARSET = 128;
inline constexpr std::uint8_t VARIABLE_PITCH = 0x02;
inline constexpr std::uint8_t FF_SWISS = 0x20;

// A created font. Fonts are shared by every control that shows them; a null FontHandle stands
// for the platform's default font.
class Font {
 public:
  explicit Font(LogicalFont definition) : definition(std::move(definition)) {}
  const LogicalFont& Definition() const { return definition; }

 private:
  LogicalFont definition;
};
using FontHandle = std::shared_ptr<const Font>;

inline FontHandle CreateFontIndirect(const LogicalFont& definition) {
  return std::make_shared<const Font>(definition);
}

}  // namespace platform::ui
