/*
 * Chooses the database behind an archive by the form of its name and carries the operations that
 * both databases share. Each public operation runs its protected virtual counterpart inside
 * Guarded, so a database's exception reaches the caller as a failure result. Preparing entries,
 * cutting rows into parts and ordering a listing happen around those calls.
 */
#include "host/archive/archive.h"

#include "host/archive/archive_attempts.h"
#include "host/archive/archive_entries.h"
#include "host/archive/archive_timeline.h"
#include "host/archive/postgres_archive.h"
#include "host/archive/sqlite_archive.h"

namespace orvo::archive {
namespace {

constexpr std::string_view kSchemes[] = {"postgresql://", "postgres://"};
constexpr std::string_view kMask = "***";

// The comparison is case-sensitive and starts at the first character; OpenArchive takes a name
// that matches neither scheme as an SQLite path.
bool IsPostgresUrl(std::string_view db) {
  for (std::string_view scheme : kSchemes)
    if (db.substr(0, scheme.size()) == scheme) return true;
  return false;
}

}  // namespace

platform::CExpected<AddCounts> CArchive::Add(const Reading& reading) {
  // Entries are prepared inside the guard too, so a failure there becomes a result before
  // AddEntries is entered.
  return Guarded<AddCounts>([&] { return AddEntries(reading, PrepareEntries(reading)); });
}

platform::CExpected<std::vector<events::SourcedRows>> CArchive::Rows(const std::vector<std::string>& sources) {
  return Guarded<std::vector<events::SourcedRows>>([&] { return PartsOf(ReadRows(sources)); });
}

platform::CExpected<std::size_t> CArchive::ListRows(const std::vector<std::string>& sources,
                                                    const events::EventFilter& filter, const ListedRowsSink& sink) {
  return Guarded<std::size_t>([&] {
    CArchiveTimeline timeline(filter, sink);
    ReadListing(sources, timeline);
    // Must follow ReadListing: the timeline still holds rows that no batch end could settle.
    return timeline.Finish();
  });
}

platform::CExpected<std::vector<ArchiveSource>> CArchive::Sources() {
  return Guarded<std::vector<ArchiveSource>>([&] { return ReadSources(); });
}

std::string MaskedDatabaseName(const std::string& db) {
  if (!IsPostgresUrl(db)) return db;
  std::string masked = db;
  const std::size_t start = masked.find("://") + 3;
  // The user part ends at the last "@" before the path; a password is what follows its ":".
  const std::size_t pathStart = masked.find_first_of("/?", start);
  const std::size_t at = masked.rfind('@', pathStart == std::string::npos ? std::string::npos : pathStart);
  if (at != std::string::npos && at >= start) {
    const std::size_t colon = masked.find(':', start);
    // A colon behind the "@" introduces a port, not a password. In "u:pw@host" the colon is at 1
    // and the "@" at 4, so two characters are replaced.
    if (colon != std::string::npos && colon < at) masked.replace(colon + 1, at - colon - 1, kMask);
  }
  const std::size_t query = masked.find('?');
  // Each round stands on the "?" or "&" before a parameter. The replacement lies behind that
  // position, so the search for the next "&" still works after the length changes.
  for (std::size_t at = query; at != std::string::npos && at < masked.size(); at = masked.find('&', at + 1)) {
    constexpr std::string_view kPassword = "password=";
    if (masked.compare(at + 1, kPassword.size(), kPassword) != 0) continue;
    const std::size_t value = at + 1 + kPassword.size();
    const std::size_t end = masked.find('&', value);
    masked.replace(value, (end == std::string::npos ? masked.size() : end) - value, kMask);
  }
  return masked;
}

platform::CExpected<std::unique_ptr<CArchive>> OpenArchive(const std::string& db, ArchiveCreation creation) {
  if (IsPostgresUrl(db)) return OpenPostgresArchive(db, creation);
  return OpenSqliteArchive(db, creation);
}

}  // namespace orvo::archive
