#pragma once
#include <QString>
#include <string>
#include <string_view>

namespace platform::ui {

// The layer keeps text as UTF-16 code units, as QString does, so the edge is a plain copy.
inline QString ToQString(std::u16string_view text) {
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::u16string ToU16(const QString& text) {
  return std::u16string(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size()));
}

}  // namespace platform::ui
