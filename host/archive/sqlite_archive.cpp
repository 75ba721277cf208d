/*
 * Stores and reads archive entries in one SQLite file. OpenSqliteArchive opens the connection,
 * sets it up and gives it to CSqliteArchive, which closes it at the end. PrepareSchema has to
 * succeed before the other operations, because their queries name the tables it makes. SQLite
 * failures become CSqliteError, whose code decides whether an add or the schema step starts over.
 * Those two take the write lock first, while ReadRows and ReadListing open a plain transaction so
 * that their queries see one state.
 */
#include "host/archive/sqlite_archive.h"

#include <sqlite3.h>

#include <stdexcept>
#include <system_error>

#include "host/archive/archive_attempts.h"
#include "host/archive/archive_entries.h"
#include "host/archive/archive_schema.h"
#include "host/archive/archive_timeline.h"
#include "host/events/event_instant.h"

namespace orvo::archive {
namespace {

// Another process's add holds the write lock for as long as its transaction; a large reading
// takes seconds, a crowd of adders their sum.
constexpr int kBusyMilliseconds = 120'000;
constexpr int kAttempts = 5;
// The rows a listing settles and writes at a time.
constexpr std::size_t kListingBatch = 10000;

// A failure inside one operation, turned into the operation's result at its end.
class CSqliteError : public std::runtime_error {
 public:
  CSqliteError(const std::string& what, int code) : std::runtime_error(what), code(code) {}
  // SQLite's result code, or 0 for a refusal of our own; Retrying repeats only on SQLITE_BUSY and
  // SQLITE_LOCKED, so a 0 ends the operation at the first attempt.
  int code;
};

// The UNIQUE key is what ON CONFLICT in AddOnce relies on. Occurrences 1 and 2 of the same source
// and identity are two rows, and adding both again stores nothing.
const char* const kSchema[] = {
    "CREATE TABLE IF NOT EXISTS orvo_archive (version INTEGER NOT NULL)",
    "CREATE TABLE IF NOT EXISTS adds (id INTEGER PRIMARY KEY, added_ms INTEGER NOT NULL, added_at TEXT NOT NULL,"
    " file TEXT NOT NULL, source TEXT NOT NULL, read_count INTEGER NOT NULL, added_count INTEGER NOT NULL,"
    " held_count INTEGER NOT NULL)",
    "CREATE TABLE IF NOT EXISTS entries (id INTEGER PRIMARY KEY, source TEXT NOT NULL, identity TEXT NOT NULL,"
    " occurrence INTEGER NOT NULL, add_id INTEGER NOT NULL REFERENCES adds (id), instant_ms INTEGER,"
    " timestamp TEXT, number INTEGER, count TEXT, time TEXT, date TEXT, event TEXT, short_text TEXT,"
    " labelled_id TEXT, event_id TEXT, long_text TEXT, hex TEXT, details TEXT, state_text TEXT, host_time TEXT,"
    " host_date TEXT, host_month_first INTEGER, time_diff INTEGER, shown_month_first INTEGER,"
    " UNIQUE (source, identity, occurrence))",
    "CREATE INDEX IF NOT EXISTS entries_by_source ON entries (source, shown_month_first, instant_ms, id)",
};

// One prepared statement, finalised when it goes.
class CStatement {
 public:
  CStatement(sqlite3* db, const std::string& sql) : db(db) {
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK)
      throw CSqliteError(sqlite3_errmsg(db), sqlite3_errcode(db));
  }
  ~CStatement() { sqlite3_finalize(statement); }
  CStatement(const CStatement&) = delete;
  CStatement& operator=(const CStatement&) = delete;

  void Bind(int index, const std::optional<std::string>& text) {
    // SQLITE_TRANSIENT has SQLite copy the text. It must, since a caller's plain string arrives as
    // a temporary optional that is gone once Bind returns, before Step runs.
    const int rc = text ? sqlite3_bind_text(statement, index, text->data(), static_cast<int>(text->size()), SQLITE_TRANSIENT)
                        : sqlite3_bind_null(statement, index);
    if (rc != SQLITE_OK) throw CSqliteError(sqlite3_errmsg(db), rc);
  }
  void Bind(int index, std::int64_t value) {
    if (sqlite3_bind_int64(statement, index, value) != SQLITE_OK) throw CSqliteError(sqlite3_errmsg(db), sqlite3_errcode(db));
  }
  // True while a row is there to read.
  bool Step() {
    const int rc = sqlite3_step(statement);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    throw CSqliteError(sqlite3_errmsg(db), rc);
  }
  // Needed before a statement is bound again, as SQLite refuses to bind one that has been stepped
  // and not reset. Clearing also drops the old values, so none carries over to the next entry.
  void Reset() {
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
  }
  std::optional<std::string> Text(int column) const {
    if (sqlite3_column_type(statement, column) == SQLITE_NULL) return std::nullopt;
    // The text is asked for before its length: the first call may convert the value, as for a
    // number column, and the byte count then belongs to the converted text.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
  }
  // The column's text as SQLite holds it until the next step.
  std::optional<std::string_view> View(int column) const {
    if (sqlite3_column_type(statement, column) == SQLITE_NULL) return std::nullopt;
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return std::string_view(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
  }
  std::optional<std::int64_t> Integer(int column) const {
    if (sqlite3_column_type(statement, column) == SQLITE_NULL) return std::nullopt;
    return sqlite3_column_int64(statement, column);
  }

 private:
  sqlite3* db;
  sqlite3_stmt* statement = nullptr;
};

class CSqliteArchive final : public CArchive {
 public:
  explicit CSqliteArchive(sqlite3* db) : db(db) {}
  ~CSqliteArchive() override { sqlite3_close_v2(db); }

  // Creates the schema or checks its version, in a transaction of its own.
  void PrepareSchema(ArchiveCreation creation) {
    Retrying([&] {
      // The write lock comes before the version is read. With a plain BEGIN two processes could
      // both find no version and both set out to make the schema.
      Execute("BEGIN IMMEDIATE");
      try {
        std::optional<std::int64_t> version = StoredVersion();
        if (!version && creation == ArchiveCreation::Refused) throw CSqliteError("the file holds no archive", 0);
        if (version && *version > kArchiveSchemaVersion) throw CSqliteError(NewerSchemaText(*version), 0);
        if (!version) {
          // An archive is made in an empty file only, never among another program's tables.
          CStatement tables(db, "SELECT COUNT(*) FROM sqlite_master");
          // A file with any table fails here, even one whose orvo_archive is there but has no
          // version row.
          if (tables.Step() && tables.Integer(0).value_or(0) > 0)
            throw CSqliteError("the file is a database of something else, not an archive", 0);
          for (const char* statement : kSchema) Execute(statement);
          CStatement insert(db, "INSERT INTO orvo_archive (version) VALUES (?)");
          insert.Bind(1, static_cast<std::int64_t>(kArchiveSchemaVersion));
          insert.Step();
        }
        Execute("COMMIT");
      } catch (...) {
        Execute("ROLLBACK");
        throw;
      }
    });
  }

 protected:
  AddCounts AddEntries(const Reading& reading, const std::vector<PreparedEntry>& entries) override {
    AddCounts counts;
    Retrying([&] { counts = AddOnce(reading, entries); });
    return counts;
  }

  std::vector<ArchivedRow> ReadRows(const std::vector<std::string>& sources) override {
    const std::string select = EntrySelect();
    std::vector<ArchivedRow> rows;
    auto read = [&](CStatement& statement) {
      while (statement.Step()) {
        EntryFieldViews fields;
        // Column 0 is the source, so field c is column c + 1. The views last only until the next
        // Step, so each row is turned into an ArchivedRow before the loop steps on.
        for (std::size_t c = 0; c < fields.size(); ++c) fields[c] = statement.View(static_cast<int>(c + 1));
        rows.push_back(RowOfFields(statement.View(0).value_or(""), fields));
      }
    };
    // One transaction around all the queries, so an add committed between two sources does not
    // show up in the later one only.
    Execute("BEGIN");
    // No sources means the whole archive, and the loop below then has nothing to do. Otherwise
    // rows come grouped in the order asked, and a source named twice gives its rows twice.
    if (sources.empty()) {
      CStatement statement(db, select + kEntryOrder);
      read(statement);
    }
    for (const std::string& source : sources) {
      CStatement statement(db, select + " WHERE source = ?" + kEntryOrder);
      statement.Bind(1, source);
      read(statement);
    }
    Execute("COMMIT");
    return rows;
  }

  void ReadListing(const std::vector<std::string>& sources, CArchiveTimeline& timeline) override {
    Execute("BEGIN");
    try {
      std::vector<std::string> listed = sources;
      if (listed.empty()) {
        CStatement names(db, kListedSourcesQuery);
        while (names.Step()) listed.push_back(names.Text(0).value_or(""));
      }
      if (!listed.empty()) ReadListed(listed, timeline);
      Execute("COMMIT");
    } catch (...) {
      // Called directly rather than through Execute, so that a failing rollback cannot throw and
      // hide the error being passed on.
      sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
      throw;
    }
  }

  std::vector<ArchiveSource> ReadSources() override {
    CStatement statement(db, kSourcesQuery);
    std::vector<ArchiveSource> sources;
    while (statement.Step()) {
      sources.push_back(ArchiveSource{statement.Text(0).value_or(""),
                                      static_cast<std::size_t>(statement.Integer(1).value_or(0)),
                                      statement.Integer(2), statement.Integer(3), statement.Integer(4)});
    }
    return sources;
  }

 private:
  // A lock another process held past the busy wait is waited for again, a few times.
  template <typename Body>
  static void Retrying(Body body) {
    auto again = [](const CSqliteError& error) { return error.code == SQLITE_BUSY || error.code == SQLITE_LOCKED; };
    archive::Retrying<CSqliteError>(kAttempts, again, body);
  }

  AddCounts AddOnce(const Reading& reading, const std::vector<PreparedEntry>& entries) {
    Execute("BEGIN IMMEDIATE");
    try {
      const std::int64_t now = NowMilliseconds();
      // The add's row goes in first with counts of 0, because each entry refers to its id and the
      // counts are known only after the last entry.
      CStatement record(db,
                        "INSERT INTO adds (added_ms, added_at, file, source, read_count, added_count, held_count)"
                        " VALUES (?, ?, ?, ?, 0, 0, 0)");
      record.Bind(1, now);
      record.Bind(2, events::InstantText(now));
      record.Bind(3, reading.file);
      record.Bind(4, reading.rows.source);
      record.Step();
      // Read before any entry goes in, since each inserted entry would move it on.
      const std::int64_t addId = sqlite3_last_insert_rowid(db);
      std::string insert = "INSERT INTO entries (source, identity, occurrence, add_id, " + EntryColumnList() +
                           ") VALUES (?, ?, ?, ?";
      // The placeholders must come to as many as the columns named above: four fixed ones and one
      // for each of kEntryColumns. Field 0 is therefore bound at 5.
      for (std::size_t c = 0; c < kEntryColumns.size(); ++c) insert += ", ?";
      insert += ") ON CONFLICT (source, identity, occurrence) DO NOTHING";
      CStatement statement(db, insert);
      AddCounts counts;
      counts.read = entries.size();
      for (const PreparedEntry& entry : entries) {
        statement.Bind(1, reading.rows.source);
        statement.Bind(2, entry.identity);
        statement.Bind(3, static_cast<std::int64_t>(entry.occurrence));
        statement.Bind(4, addId);
        for (std::size_t c = 0; c < entry.fields.size(); ++c) statement.Bind(static_cast<int>(c + 5), entry.fields[c]);
        statement.Step();
        // 1 for a stored entry and 0 for one the conflict clause skipped. Of 100 entries with 30
        // already there, added ends at 70 and held at 30; a repeat within the reading itself
        // counts as held too.
        counts.added += static_cast<std::size_t>(sqlite3_changes(db));
        statement.Reset();
      }
      counts.held = counts.read - counts.added;
      CStatement update(db, "UPDATE adds SET read_count = ?, added_count = ?, held_count = ? WHERE id = ?");
      update.Bind(1, static_cast<std::int64_t>(counts.read));
      update.Bind(2, static_cast<std::int64_t>(counts.added));
      update.Bind(3, static_cast<std::int64_t>(counts.held));
      update.Bind(4, addId);
      update.Step();
      Execute("COMMIT");
      return counts;
    } catch (...) {
      // Unwinding has finalised the statements by now. The result is ignored because SQLite may
      // have rolled back already, for instance on a full disk.
      sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
      throw;
    }
  }

  void ReadListed(const std::vector<std::string>& listed, CArchiveTimeline& timeline) {
    auto parameter = [](std::size_t n) { return std::string("?").append(std::to_string(n)); };
    CStatement statement(db, ListingSelect(listed.size(), parameter));
    for (std::size_t n = 0; n < listed.size(); ++n) statement.Bind(static_cast<int>(n + 1), listed[n]);
    std::size_t inBatch = 0;
    while (statement.Step()) {
      EntryFieldViews fields;
      for (std::size_t c = 0; c < fields.size(); ++c) fields[c] = statement.View(static_cast<int>(c + 2));
      const int place = static_cast<int>(statement.Integer(0).value_or(0));
      if (!timeline.Take(statement.View(1).value_or(""), place, fields)) return;
      // At row 10000 EndBatch runs and the modulo takes inBatch back to 0, so its next call comes
      // at row 20000.
      if (++inBatch == kListingBatch && !timeline.EndBatch()) return;
      inBatch %= kListingBatch;
    }
  }

  // Empty when the table is missing and also when it has no rows, as MAX then gives one row
  // holding null. The table is looked up first because preparing a SELECT on a missing one would
  // throw.
  std::optional<std::int64_t> StoredVersion() {
    CStatement table(db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'orvo_archive'");
    if (!table.Step()) return std::nullopt;
    CStatement version(db, "SELECT MAX(version) FROM orvo_archive");
    if (!version.Step()) return std::nullopt;
    return version.Integer(0);
  }

  void Execute(const char* sql) {
    char* message = nullptr;
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &message);
    if (rc == SQLITE_OK) return;
    const std::string text = message ? message : sqlite3_errstr(rc);
    sqlite3_free(message);
    throw CSqliteError(text, rc);
  }

  sqlite3* db;
};

}  // namespace

platform::CExpected<std::unique_ptr<CArchive>> OpenSqliteArchive(const std::filesystem::path& file,
                                                                 ArchiveCreation creation) {
  const std::string name = file.string();
  std::error_code ignored;
  if (creation == ArchiveCreation::Refused && !std::filesystem::exists(file, ignored))
    return platform::Failure{name + ": no archive there yet (archive add makes it)"};
  if (creation == ArchiveCreation::Allowed && file.has_parent_path())
    std::filesystem::create_directories(file.parent_path(), ignored);
  sqlite3* db = nullptr;
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_FULLMUTEX |
                    (creation == ArchiveCreation::Allowed ? SQLITE_OPEN_CREATE : 0);
  if (sqlite3_open_v2(name.c_str(), &db, flags, nullptr) != SQLITE_OK) {
    // SQLite hands out a connection even when opening fails, unless memory ran out. It holds the
    // message, so the reason is copied before it is closed.
    const std::string reason = db ? sqlite3_errmsg(db) : "out of memory";
    sqlite3_close_v2(db);
    return platform::Failure{name + ": " + reason};
  }
  auto archive = std::make_unique<CSqliteArchive>(db);
  // Set before the statements that may meet another process's lock; without it they would fail
  // with SQLITE_BUSY at once.
  sqlite3_busy_timeout(db, kBusyMilliseconds);
  // SQLite keeps this setting per connection and ignores a change inside a transaction, so it is
  // made on each opening, before the schema step.
  sqlite3_exec(db, "PRAGMA foreign_keys = ON", nullptr, nullptr, nullptr);
  // Readers never wait for an add; another process switching the mode at the same time is no fault.
  sqlite3_exec(db, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr);
  return WithSchema(std::move(archive), creation, name);
}

}  // namespace orvo::archive
