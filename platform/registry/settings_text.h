#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/registry/settings_tree.h"

namespace platform::registry {

// The text form of one settings root, UTF-8, meant to be read and, with care, edited by people:
//
//   ; comment
//   [SOFTWARE\HARVELL\OBRIX\Global]
//   @=sz:"default value"
//   "SharedPath"=sz:"/opt/harvell/shared"
//
// A line in brackets names a key by its full path ("[]" is the root itself); the value lines
// below it belong to that key, "@" standing for the default value. Inside quotes a backslash
// escapes: \\ \" \t \n \r, \xHH for the other control characters and \uHHHH for a surrogate
// that has no partner. Keys without values are listed too, so empty keys survive. Blanks at
// either end of a line are ignored.
std::string FormatSettingsText(const SettingsKey& root, std::string_view headerComment);

// Yields nullopt for text that is not in that form; a file in doubt is never half-read.
std::optional<SettingsKey> ParseSettingsText(std::string_view text);

}  // namespace platform::registry
