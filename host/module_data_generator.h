#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace orvo::host {

// How alike the generated entries' texts are. Repeated: every entry of an event kind has that kind's
// texts word for word. Varied: each entry writes its own slot, channel and measured value into its
// texts, as modules do, so texts repeat only now and then. Distinct: every text of the file differs
// from every other.
enum class GeneratedTexts { Repeated, Varied, Distinct };

// The JSON text (UTF-8) of a module-data file for a controller whose diagnostic buffer holds `count`
// entries: events drawn from the event vocabulary, incoming and outgoing, internal and external
// errors, 4- and 8-digit event IDs, texts in all seven languages, timestamps increasing from
// 2009 on. The same count, seed, behaviour and kind of texts give the same text; the entries'
// events, moments and records do not depend on the kind of texts.
// Uniform: every entry drawn on its own, an event that comes and goes as often incoming as
// outgoing. Realistic: conditions that come and go with durations, a flood, a chattering
// station and the rest that an alarm-management review looks for (see PlanRealisticBuffer).
enum class GeneratedBehaviour { Uniform, Realistic };
std::string GenerateModuleData(std::size_t count, std::uint32_t seed,
                               GeneratedBehaviour behaviour = GeneratedBehaviour::Uniform,
                               GeneratedTexts texts = GeneratedTexts::Repeated);

}  // namespace orvo::host
