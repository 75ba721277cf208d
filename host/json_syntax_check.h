#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace orvo::host {

// The first syntax error of a JSON text as "line:column: problem", in the words of the JSON
// library, made fit for one line; nothing when the text is well-formed JSON. Slow and thorough:
// it explains a failure that a fast reader has found.
std::optional<std::string> FindJsonSyntaxError(std::string_view text);

}  // namespace orvo::host
