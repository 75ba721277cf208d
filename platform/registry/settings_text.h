#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/registry/settings_tree.h"
#include "platform/text/expected.h"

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

// The settings the text holds, in time linear in its length whatever the order of its keys and
// values. Text that is not in that form is never half-read: the failure names the first line
// that cannot be read and what is wrong with it ("line 12: a value before the first [key] line").
// A key path deeper than kMaxKeyDepth keys is refused.
CExpected<SettingsKey> ParseSettingsText(std::string_view text);

}  // namespace platform::registry
