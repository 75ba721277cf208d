/*
 * Dumps the text as a lone JSON value; strict handling would throw on invalid UTF-8.
 */
#include "host/json_string.h"

#include <nlohmann/json.hpp>

namespace orvo::host {

void AppendJsonString(std::string& out, std::string_view text) {
  out += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace orvo::host
