#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace orvo::host {

// The first syntax error of a JSON text.
struct JsonSyntaxError {
  // "line:column" of the offending character (the end of the text when it ends early).
  std::string position;
  // The JSON library's words, made fit for one line.
  std::string problem;
  // Whether the text ends before the JSON value does.
  bool endsEarly = false;
};

// The first syntax error of a JSON text; nothing when the text is well-formed JSON. Slow and
// thorough: it explains a failure that a fast reader has found.
std::optional<JsonSyntaxError> FindJsonSyntaxError(std::string_view text);

}  // namespace orvo::host
