#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/events/event_row.h"
#include "host/events/merged_rows.h"
#include "platform/text/expected.h"

namespace orvo::archive {

// What one add did: the entries the reading held, those the archive did not hold yet and took,
// and those it held already.
struct AddCounts {
  std::size_t read = 0;
  std::size_t added = 0;
  std::size_t held = 0;
};

// One source of the archive: its entries, the instants of its first and last (UTC milliseconds,
// none when no entry's moment reads) and of its last add.
struct ArchiveSource {
  std::string source;
  std::size_t entries = 0;
  std::optional<std::int64_t> first;
  std::optional<std::int64_t> last;
  std::optional<std::int64_t> lastAdd;
};

// A reading to add: the rows of one buffer, all of one source, and how their shown texts read.
struct Reading {
  std::string file;
  events::SourcedRows rows;
};

// The rows of buffers kept over time and sources in a database. An add takes the entries the
// archive does not hold yet (by the identity rule of entry_identity.h: of each identity as many as
// the reading holds beyond those held) in one transaction, and records itself; nothing is ever
// changed or deleted. Adds from several processes at once lose and duplicate nothing.
struct PreparedEntry;
struct ArchivedRow;
class CArchiveTimeline;
// The rows of a listing as they are settled, a batch at a time; answers whether to go on.
using ListedRowsSink = std::function<bool(std::vector<events::EventRow>& rows)>;
class CArchive {
 public:
  virtual ~CArchive() = default;

  platform::CExpected<AddCounts> Add(const Reading& reading);
  // The archived rows of the sources named (all when none), one part per source and form of the
  // shown texts, each oldest first.
  platform::CExpected<std::vector<events::SourcedRows>> Rows(const std::vector<std::string>& sources);
  // The archived rows of the sources named (all when none; a name given twice is listed twice)
  // as MergeSourcedRows puts them on one timeline, filtered, at most the filter's limit of them
  // (its tail is not taken), handed to `sink` a batch at a time as they are read. Answers how
  // many rows were left out because their moment did not read.
  platform::CExpected<std::size_t> ListRows(const std::vector<std::string>& sources, const events::EventFilter& filter,
                                            const ListedRowsSink& sink);
  // Every source that was ever added, by name.
  platform::CExpected<std::vector<ArchiveSource>> Sources();

 protected:
  // What each database does for the operations above; a failure is thrown, and the operation
  // hands it on as its result.
  virtual AddCounts AddEntries(const Reading& reading, const std::vector<PreparedEntry>& entries) = 0;
  // The rows in the order PartsOf cuts (archive_entries.h).
  virtual std::vector<ArchivedRow> ReadRows(const std::vector<std::string>& sources) = 0;
  // The rows of the sources named (all when none) in the order CArchiveTimeline takes them, and
  // the end of each batch read; stops when it says so.
  virtual void ReadListing(const std::vector<std::string>& sources, CArchiveTimeline& timeline) = 0;
  virtual std::vector<ArchiveSource> ReadSources() = 0;
};

// Whether opening may create the archive: an add does, reading commands do not.
enum class ArchiveCreation { Allowed, Refused };

// The archive DB: a postgresql:// (or postgres://) URL, else the path of an SQLite file. The
// schema is created, or upgraded, on opening; an archive of a newer schema is refused.
platform::CExpected<std::unique_ptr<CArchive>> OpenArchive(const std::string& db, ArchiveCreation creation);

// The DB as messages may name it: a URL's password, in its user part or as a parameter, as "***".
std::string MaskedDatabaseName(const std::string& db);

// The schema version this build writes and reads; an archive recording a higher one is refused.
inline constexpr int kArchiveSchemaVersion = 1;

}  // namespace orvo::archive
