#include "host/archive/postgres_archive.h"

#include <libpq-fe.h>

#include <cstdlib>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "host/archive/archive_attempts.h"
#include "host/archive/archive_entries.h"
#include "host/archive/archive_schema.h"
#include "host/archive/archive_timeline.h"
#include "host/events/event_instant.h"

namespace orvo::archive {
namespace {

constexpr int kAttempts = 8;
// Any constant of ours: the lock that lets one process at a time create the schema.
constexpr const char* kSchemaLock = "SELECT pg_advisory_xact_lock(7202701)";
constexpr std::size_t kCopyChunk = 1 << 20;
constexpr const char* kFetch = "FETCH 10000 FROM archived";
// How often converting a batch stops to take in what the server has sent of the next.
constexpr int kRowsBetweenInput = 256;

const char* const kSchema[] = {
    "CREATE TABLE IF NOT EXISTS orvo_archive (version INTEGER NOT NULL)",
    "CREATE TABLE IF NOT EXISTS adds (id BIGSERIAL PRIMARY KEY, added_ms BIGINT NOT NULL, added_at TEXT NOT NULL,"
    " file TEXT NOT NULL, source TEXT NOT NULL, read_count BIGINT NOT NULL, added_count BIGINT NOT NULL,"
    " held_count BIGINT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS entries (id BIGSERIAL PRIMARY KEY, source TEXT NOT NULL, identity TEXT NOT NULL,"
    " occurrence INTEGER NOT NULL, add_id BIGINT NOT NULL REFERENCES adds (id), instant_ms BIGINT,"
    " timestamp TEXT, number INTEGER, count TEXT, time TEXT, date TEXT, event TEXT, short_text TEXT,"
    " labelled_id TEXT, event_id TEXT, long_text TEXT, hex TEXT, details TEXT, state_text TEXT, host_time TEXT,"
    " host_date TEXT, host_month_first INTEGER, time_diff INTEGER, shown_month_first INTEGER,"
    " UNIQUE (source, identity, occurrence))",
    "CREATE INDEX IF NOT EXISTS entries_by_source ON entries (source, shown_month_first, instant_ms, id)",
};

// A failure inside one operation, with the server's SQLSTATE when it gave one.
class CPostgresError : public std::runtime_error {
 public:
  CPostgresError(const std::string& what, std::string state) : std::runtime_error(what), state(std::move(state)) {}
  std::string state;
};

// One result, cleared when it goes.
class CResult {
 public:
  explicit CResult(PGresult* result) : result(result) {}
  ~CResult() { PQclear(result); }
  CResult(CResult&& other) noexcept : result(std::exchange(other.result, nullptr)) {}
  CResult(const CResult&) = delete;
  CResult& operator=(const CResult&) = delete;
  CResult& operator=(CResult&&) = delete;
  PGresult* Get() const { return result; }

 private:
  PGresult* result;
};

std::string Trimmed(const char* message) {
  std::string text = message ? message : "";
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
  return text;
}

// COPY's text form: a backslash, a tab, a line feed and a carriage return escaped, \N for null.
void AppendCopyField(std::string& line, const std::optional<std::string>& field) {
  if (!field) {
    line += "\\N";
    return;
  }
  for (char c : *field) {
    if (c == '\\') line += "\\\\";
    else if (c == '\t') line += "\\t";
    else if (c == '\n') line += "\\n";
    else if (c == '\r') line += "\\r";
    else line += c;
  }
}

class CPostgresArchive final : public CArchive {
 public:
  explicit CPostgresArchive(PGconn* connection) : connection(connection) {}
  ~CPostgresArchive() override { PQfinish(connection); }

  void PrepareSchema(ArchiveCreation creation) {
    Retrying([&] {
      Transaction([&] {
        Execute(kSchemaLock);
        const std::optional<std::int64_t> version = StoredVersion();
        if (!version && creation == ArchiveCreation::Refused) throw CPostgresError("the database holds no archive yet (archive add makes it)", "");
        if (version && *version > kArchiveSchemaVersion) throw CPostgresError(NewerSchemaText(*version), "");
        if (version) return;
        for (const char* statement : kSchema) Execute(statement);
        Execute("INSERT INTO orvo_archive (version) VALUES ($1)", {std::to_string(kArchiveSchemaVersion)});
      });
    });
  }

 protected:
  AddCounts AddEntries(const Reading& reading, const std::vector<PreparedEntry>& entries) override {
    AddCounts counts;
    Retrying([&] { Transaction([&] { counts = AddOnce(reading, entries); }); });
    return counts;
  }

  std::vector<ArchivedRow> ReadRows(const std::vector<std::string>& sources) override {
    const std::string select = EntrySelect();
    std::vector<ArchivedRow> rows;
    auto take = [&](PGresult* batch, int r) {
      rows.push_back(RowOfFields(View(batch, r, 0), FieldsOf(batch, r, 1)));
      return true;
    };
    auto endBatch = [] { return true; };
    Transaction([&] {
      Execute("SET TRANSACTION ISOLATION LEVEL REPEATABLE READ");
      if (sources.empty()) ReadThroughCursor(select + kEntryOrder, {}, take, endBatch);
      for (const std::string& source : sources)
        ReadThroughCursor(select + " WHERE source = $1" + kEntryOrder, {source}, take, endBatch);
    });
    return rows;
  }

  void ReadListing(const std::vector<std::string>& sources, CArchiveTimeline& timeline) override {
    Transaction([&] {
      Execute("SET TRANSACTION ISOLATION LEVEL REPEATABLE READ");
      std::vector<std::string> listed = sources;
      if (listed.empty()) {
        CResult names = Execute(kListedSourcesQuery);
        for (int r = 0; r < PQntuples(names.Get()); ++r) listed.emplace_back(View(names.Get(), r, 0));
      }
      if (listed.empty()) return;
      const std::string select = ListingSelect(
          listed.size(), [](std::size_t n) { return std::string("$").append(std::to_string(n)).append("::text"); });
      ReadThroughCursor(
          select, listed,
          [&](PGresult* batch, int r) {
            return timeline.Take(View(batch, r, 1), std::atoi(PQgetvalue(batch, r, 0)), FieldsOf(batch, r, 2));
          },
          [&] { return timeline.EndBatch(); });
    });
  }

  std::vector<ArchiveSource> ReadSources() override {
    CResult result = Execute(kSourcesQuery);
    std::vector<ArchiveSource> sources;
    for (int r = 0; r < PQntuples(result.Get()); ++r) {
      auto integer = [&](int column) -> std::optional<std::int64_t> {
        if (PQgetisnull(result.Get(), r, column)) return std::nullopt;
        return std::stoll(PQgetvalue(result.Get(), r, column));
      };
      sources.push_back(ArchiveSource{PQgetvalue(result.Get(), r, 0), static_cast<std::size_t>(integer(1).value_or(0)),
                                      integer(2), integer(3), integer(4)});
    }
    return sources;
  }

 private:
  // Two adds that meet on the same entries may be told to try again; they do, from the start.
  template <typename Body>
  static void Retrying(Body body) {
    auto again = [](const CPostgresError& error) { return error.state == "40001" || error.state == "40P01"; };
    archive::Retrying<CPostgresError>(kAttempts, again, body);
  }

  template <typename Body>
  void Transaction(Body body) {
    Execute("BEGIN");
    try {
      body();
      Execute("COMMIT");
    } catch (...) {
      CResult ignored(PQexec(connection, "ROLLBACK"));
      throw;
    }
  }

  AddCounts AddOnce(const Reading& reading, const std::vector<PreparedEntry>& entries) {
    const std::int64_t now = NowMilliseconds();
    CResult record = Execute(
        "INSERT INTO adds (added_ms, added_at, file, source, read_count, added_count, held_count)"
        " VALUES ($1, $2, $3, $4, 0, 0, 0) RETURNING id",
        {std::to_string(now), events::InstantText(now), reading.file, reading.rows.source});
    const std::string addId = PQgetvalue(record.Get(), 0, 0);
    const std::string columns = "source, identity, occurrence, add_id, " + EntryColumnList();
    Execute("CREATE TEMP TABLE incoming ON COMMIT DROP AS SELECT " + columns + " FROM entries WITH NO DATA");
    {
      CResult copy(PQexec(connection, ("COPY incoming (" + columns + ") FROM STDIN").c_str()));
      if (PQresultStatus(copy.Get()) != PGRES_COPY_IN) Fail(copy.Get());
    }
    std::string chunk;
    for (const PreparedEntry& entry : entries) {
      AppendCopyField(chunk, reading.rows.source);
      chunk += '\t';
      chunk += entry.identity;
      chunk += '\t' + std::to_string(entry.occurrence) + '\t' + addId;
      for (const std::optional<std::string>& field : entry.fields) {
        chunk += '\t';
        AppendCopyField(chunk, field);
      }
      chunk += '\n';
      if (chunk.size() >= kCopyChunk) PutCopyData(chunk);
    }
    PutCopyData(chunk);
    if (PQputCopyEnd(connection, nullptr) != 1) throw CPostgresError(Trimmed(PQerrorMessage(connection)), "");
    {
      CResult done(PQgetResult(connection));
      if (PQresultStatus(done.Get()) != PGRES_COMMAND_OK) Fail(done.Get());
      while (PGresult* more = PQgetResult(connection)) PQclear(more);
    }
    // In one order for every adder, so that two adds of overlapping readings wait for each other
    // instead of each holding what the other needs.
    CResult inserted = Execute("INSERT INTO entries (" + columns + ") SELECT " + columns +
                               " FROM incoming ORDER BY identity, occurrence"
                               " ON CONFLICT (source, identity, occurrence) DO NOTHING");
    AddCounts counts;
    counts.read = entries.size();
    counts.added = static_cast<std::size_t>(std::stoull(PQcmdTuples(inserted.Get())));
    counts.held = counts.read - counts.added;
    Execute("UPDATE adds SET read_count = $1, added_count = $2, held_count = $3 WHERE id = $4",
            {std::to_string(counts.read), std::to_string(counts.added), std::to_string(counts.held), addId});
    return counts;
  }

  void PutCopyData(std::string& chunk) {
    if (chunk.empty()) return;
    if (PQputCopyData(connection, chunk.data(), static_cast<int>(chunk.size())) != 1)
      throw CPostgresError(Trimmed(PQerrorMessage(connection)), "");
    chunk.clear();
  }

  static std::string_view View(PGresult* result, int row, int column) {
    return std::string_view(PQgetvalue(result, row, column),
                            static_cast<std::size_t>(PQgetlength(result, row, column)));
  }

  // The columns of an entry from `first` on.
  static EntryFieldViews FieldsOf(PGresult* result, int row, int first) {
    EntryFieldViews fields;
    for (std::size_t c = 0; c < fields.size(); ++c) {
      const int column = static_cast<int>(c) + first;
      if (!PQgetisnull(result, row, column)) fields[c] = View(result, row, column);
    }
    return fields;
  }

  // The rows through a cursor, a batch at a time, so that a million of them never sit in the
  // client library at once, nor cost a result each. The next batch is asked for before this one is
  // converted, and what the server has sent of it is taken in every so many rows, so that the
  // server forms and sends it while the rows are converted rather than while the tool waits.
  // `take` gets each row and `endBatch` the end of each batch; either may stop the reading.
  template <typename Take, typename EndBatch>
  void ReadThroughCursor(const std::string& sql, const std::vector<std::string>& parameters, Take take,
                         EndBatch endBatch) {
    Execute("DECLARE archived NO SCROLL CURSOR FOR " + sql, parameters);
    SendFetch();
    try {
      bool more = true;
      while (more) {
        CResult batch = ReceiveFetched();
        PGresult* raw = batch.Get();
        const int count = PQntuples(raw);
        if (count == 0) break;
        SendFetch();
        for (int r = 0; r < count && more; ++r) {
          if (r % kRowsBetweenInput == 0) PQconsumeInput(connection);
          more = take(raw, r);
        }
        more = more && endBatch();
        // The batch asked for ahead is not wanted any more.
        if (!more) ReceiveFetched();
      }
    } catch (...) {
      // A batch still on its way would keep the connection busy for the rollback.
      while (PGresult* pending = PQgetResult(connection)) PQclear(pending);
      throw;
    }
    Execute("CLOSE archived");
  }

  void SendFetch() {
    if (PQsendQueryParams(connection, kFetch, 0, nullptr, nullptr, nullptr, nullptr, 0) != 1)
      throw CPostgresError(Trimmed(PQerrorMessage(connection)), "");
  }

  // The batch SendFetch asked for, once the server has finished sending it.
  CResult ReceiveFetched() {
    CResult result(PQgetResult(connection));
    while (PGresult* more = PQgetResult(connection)) PQclear(more);
    if (PQresultStatus(result.Get()) != PGRES_TUPLES_OK) Fail(result.Get());
    return result;
  }

  std::optional<std::int64_t> StoredVersion() {
    CResult table = Execute("SELECT to_regclass('orvo_archive') IS NOT NULL");
    if (std::string(PQgetvalue(table.Get(), 0, 0)) != "t") return std::nullopt;
    CResult version = Execute("SELECT MAX(version) FROM orvo_archive");
    if (PQgetisnull(version.Get(), 0, 0)) return std::nullopt;
    return std::stoll(PQgetvalue(version.Get(), 0, 0));
  }

  CPostgresError ErrorOf(const PGresult* result) const {
    const char* state = PQresultErrorField(result, PG_DIAG_SQLSTATE);
    return CPostgresError(Trimmed(result ? PQresultErrorMessage(result) : PQerrorMessage(connection)),
                          state ? state : "");
  }
  [[noreturn]] void Fail(const PGresult* result) const { throw ErrorOf(result); }

  // Every value of a statement travels as a parameter, never inside its text.
  CResult Execute(const std::string& sql, const std::vector<std::string>& parameters = {}) {
    std::vector<const char*> values;
    for (const std::string& parameter : parameters) values.push_back(parameter.c_str());
    CResult result(PQexecParams(connection, sql.c_str(), static_cast<int>(values.size()), nullptr, values.data(),
                                nullptr, nullptr, 0));
    const ExecStatusType status = PQresultStatus(result.Get());
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) Fail(result.Get());
    return result;
  }

  PGconn* connection;
};

}  // namespace

platform::CExpected<std::unique_ptr<CArchive>> OpenPostgresArchive(const std::string& url, ArchiveCreation creation) {
  const char* keywords[] = {"dbname", "fallback_application_name", nullptr};
  const char* values[] = {url.c_str(), "orvo-diag", nullptr};
  PGconn* connection = PQconnectdbParams(keywords, values, 1);
  const std::string name = MaskedDatabaseName(url);
  if (!connection) return platform::Failure{name + ": out of memory"};
  if (PQstatus(connection) != CONNECTION_OK) {
    const std::string reason = Trimmed(PQerrorMessage(connection));
    PQfinish(connection);
    return platform::Failure{name + ": " + reason};
  }
  // Notices (a table that exists already) are no news to the user.
  PQsetNoticeProcessor(connection, [](void*, const char*) {}, nullptr);
  auto archive = std::make_unique<CPostgresArchive>(connection);
  return WithSchema(std::move(archive), creation, name);
}

}  // namespace orvo::archive
