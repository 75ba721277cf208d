#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace orvo::host {

// The JSON text (UTF-8) of a module-data file for a controller whose diagnostic buffer holds `count`
// entries: events drawn from the event vocabulary, incoming and outgoing, internal and external
// errors, 4- and 8-digit event IDs, texts in all seven languages, timestamps increasing from
// 2009 on. The same count and seed give the same text.
std::string GenerateModuleData(std::size_t count, std::uint32_t seed);

}  // namespace orvo::host
