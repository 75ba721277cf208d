#pragma once
#include <map>
#include <string>
#include <vector>

#include "host/events/event_row.h"

namespace orvo::events {

// Two readings of one buffer overlap; an entry is told apart from the others by its source, its
// moment as the host gave it (the time and date texts), its record, its event ID and its short
// and long texts. An event repeated within one millisecond is held as often as the buffer holds
// it. Comparing two readings of one buffer leaves the source out: each file may name it its own
// way.
enum class IdentityScope { WithSource, WithoutSource };

// The identity as 32 hexadecimal digits (a 128-bit digest of its parts, each with its length).
std::string IdentityDigest(const EventRow& row, IdentityScope scope);

// How many rows of each identity a list holds.
using IdentityCounts = std::map<std::string, std::size_t>;
IdentityCounts CountIdentities(const std::vector<EventRow>& rows, IdentityScope scope);

// The rows of `rows` beyond what `held` holds of their identity: of three equal rows against two
// held, the third. The order of `rows` stays.
std::vector<EventRow> RowsBeyond(const std::vector<EventRow>& rows, const IdentityCounts& held, IdentityScope scope);

}  // namespace orvo::events
