#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace orvo::host {

// The JSON text (UTF-8) of a module-data file for a controller whose diagnostic buffer holds `count`
// entries: events drawn from the event vocabulary, incoming and outgoing, internal and external
// errors, 4- and 8-digit event IDs, texts in all seven languages, timestamps increasing from
// 2009 on. The same count, seed and behaviour give the same text.
// Uniform: every entry drawn on its own, an event that comes and goes as often incoming as
// outgoing. Realistic: conditions that come and go with durations, a flood, a chattering
// station and the rest that an alarm-management review looks for (see PlanRealisticBuffer).
enum class GeneratedBehaviour { Uniform, Realistic };
std::string GenerateModuleData(std::size_t count, std::uint32_t seed,
                               GeneratedBehaviour behaviour = GeneratedBehaviour::Uniform);

}  // namespace orvo::host
