#pragma once
#include <string>
#include <string_view>

namespace orvo::host {

// Appends `text` (UTF-8) to `out` as a JSON string, quotes included, escaped as every JSON output
// of the system escapes it: by the JSON library, UTF-8 kept as it is, invalid UTF-8 replaced.
void AppendJsonString(std::string& out, std::string_view text);

}  // namespace orvo::host
