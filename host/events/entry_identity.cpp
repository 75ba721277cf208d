/*
 * Reduces a row to a digest of its identifying texts and uses counts of those digests to find what
 * one list holds beyond another. The counts passed to RowsBeyond must come from CountIdentities
 * with the same scope, or equal rows may not match.
 */
#include "host/events/entry_identity.h"

#include <xxhash.h>

#include <cstdio>

#include "platform/text/case.h"
#include "platform/text/utf.h"

namespace orvo::events {
namespace {

// Each part with its length first, so that no two lists of parts run together into one text.
void Append(std::string& bytes, const std::string& part) {
  // The parts "ab", "c" give 2:ab1:c, while "a", "bc" give 1:a2:bc.
  bytes += std::to_string(part.size());
  bytes += ':';
  bytes += part;
}

}  // namespace

std::string IdentityDigest(const EventRow& row, IdentityScope scope) {
  std::string bytes;
  Append(bytes, scope == IdentityScope::WithSource ? row.source : std::string());
  Append(bytes, platform::ToUtf8(row.hostDate));
  Append(bytes, platform::ToUtf8(row.hostTime));
  // Upper case makes readings that differ just in the case of their hex digits equal.
  Append(bytes, platform::ToUtf8(platform::UpperCase(row.hex)));
  Append(bytes, platform::ToUtf8(platform::UpperCase(row.eventId)));
  Append(bytes, platform::ToUtf8(row.shortText));
  Append(bytes, platform::ToUtf8(row.longText));
  const XXH128_hash_t hash = XXH3_128bits(bytes.data(), bytes.size());
  // Two halves of 16 digits and the terminating null.
  char text[33];
  std::snprintf(text, sizeof text, "%016llx%016llx", static_cast<unsigned long long>(hash.high64),
                static_cast<unsigned long long>(hash.low64));
  return text;
}

IdentityCounts CountIdentities(const std::vector<EventRow>& rows, IdentityScope scope) {
  IdentityCounts counts;
  for (const EventRow& row : rows) ++counts[IdentityDigest(row, scope)];
  return counts;
}

std::vector<EventRow> RowsBeyond(const std::vector<EventRow>& rows, const IdentityCounts& held, IdentityScope scope) {
  IdentityCounts seen;
  std::vector<EventRow> beyond;
  for (const EventRow& row : rows) {
    const std::string digest = IdentityDigest(row, scope);
    const auto found = held.find(digest);
    // The count rises before the comparison: with one held, the first equal row gives 1 > 1 and is
    // dropped, the second 2 > 1 and is kept.
    if (++seen[digest] > (found == held.end() ? 0 : found->second)) beyond.push_back(row);
  }
  return beyond;
}

}  // namespace orvo::events
