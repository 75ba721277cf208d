#pragma once
#include <string>
#include <string_view>

namespace orvo::host {

// Appends to `out` the UTF-8 text that the inside of a JSON string, written with escapes as a
// file has it, stands for. False when an escape is not one JSON has (a lone surrogate among them),
// `out` then holding what came before it.
bool AppendUnescapedJson(std::string_view escaped, std::string& out);

}  // namespace orvo::host
