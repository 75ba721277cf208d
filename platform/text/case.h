#pragma once
#include <string>
#include <string_view>

namespace platform {

// Upper-cases the Latin letters a to z and leaves every other code unit as it is. Event IDs and
// hex texts are the only texts the system upper-cases, and they are plain ASCII.
std::u16string UpperCase(std::u16string_view text);
// The same, appended to `out` without a text of its own.
void AppendUpperCase(std::u16string& out, std::u16string_view text);

}  // namespace platform
