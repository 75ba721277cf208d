#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "host/event_vocabulary.h"
#include "host/seeded_random.h"

namespace orvo::host {

// One entry of an invented buffer: a kind of the vocabulary (its index), incoming or outgoing,
// and its moment in milliseconds since 1970.
struct PlannedEntry {
  std::size_t kind = 0;
  bool incoming = true;
  std::int64_t moment = 0;
};

// `count` entries, oldest first from `start`, that behave as a plant's buffer does: conditions
// come and go after seconds, minutes, hours or, now and then, more than a day, sometimes
// repeated while they stand; single events fall between them. Two fifths of the way in, a flood
// of alarms (some 20 in each of three 10-minute intervals); seven tenths of the way in, a remote
// station chatters (eight times lost and back within a minute, each time for under a second).
// The oldest entry is an outgoing one whose incoming entry the ring has overwritten, and the
// newest a fault still active. A buffer of a few hundred entries holds all of it; a smaller one
// holds what fits.
std::vector<PlannedEntry> PlanRealisticBuffer(std::size_t count, std::int64_t start,
                                              std::span<const EventKind> vocabulary, CSeededRandom& random);

}  // namespace orvo::host
