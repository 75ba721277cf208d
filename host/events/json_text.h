#pragma once
#include <string>

#include <nlohmann/json.hpp>

namespace orvo::events {

// A JSON value as every output of the library writes it: indented by two, invalid UTF-8
// replaced, a line feed after it. For the library's own sources; its users see only texts.
inline std::string JsonText(const nlohmann::ordered_json& value) {
  constexpr int kJsonIndent = 2;
  return value.dump(kJsonIndent, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

}  // namespace orvo::events
