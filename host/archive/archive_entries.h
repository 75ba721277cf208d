#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/archive/archive.h"
#include "host/events/event_row.h"

namespace orvo::archive {

// The columns of an archived entry after its keys (source, identity, occurrence, add), as both
// databases name them. Every value travels as a text or a null; the databases take the integer
// columns (instant_ms, no, host_month_first, time_diff, shown_month_first) as numbers.
inline constexpr std::array<std::string_view, 19> kEntryColumns{
    "instant_ms", "timestamp",   "number",      "count",     "time",        "date",           "event",
    "short_text", "labelled_id", "event_id",  "long_text", "hex",         "details",        "state_text",
    "host_time",  "host_date",   "host_month_first", "time_diff", "shown_month_first"};

using EntryFields = std::array<std::optional<std::string>, kEntryColumns.size()>;

// An entry ready to add: its identity, which of the equal entries of the reading it is (from 1),
// and its columns.
struct PreparedEntry {
  std::string identity;
  std::size_t occurrence = 0;
  EntryFields fields;
};
std::vector<PreparedEntry> PrepareEntries(const Reading& reading);

// A row as the archive gives it back, and how its shown texts read.
struct ArchivedRow {
  events::EventRow row;
  events::DateTextForm form = events::DateTextForm::MonthFirst12Hour;
};
// The columns as the database hands them over, valid while the row is read.
using EntryFieldViews = std::array<std::optional<std::string_view>, kEntryColumns.size()>;
ArchivedRow RowOfFields(std::string_view source, const EntryFieldViews& fields);

// The instant an entry's moment was stored with (UTC milliseconds), none when it did not read.
std::optional<std::int64_t> StoredInstant(const EntryFieldViews& fields);

// Rows in the order the archive reads them (by source and form of the shown texts, then oldest
// first) cut into one part per source and form.
std::vector<events::SourcedRows> PartsOf(std::vector<ArchivedRow> rows);

// The column names joined by ", " for a statement's column list.
std::string EntryColumnList();

// The statement that reads the rows back, source first, then the columns; and the order that
// PartsOf cuts.
std::string EntrySelect();
inline constexpr const char* kEntryOrder = " ORDER BY source, shown_month_first, instant_ms NULLS LAST, id";

// The statement that reads the rows of `count` sources for a listing, in the order
// CArchiveTimeline takes them: the place of each row's source among those given (from 0; a
// source given twice is read twice), the source, then the columns. `parameter` spells the
// statement's n-th parameter (from 1), a source's name, as the database does.
std::string ListingSelect(std::size_t count, const std::function<std::string(std::size_t)>& parameter);

// Every source added, in the order the database sorts their names: a listing of all sources ties
// their rows by it, as a listing of each source by name would.
inline constexpr const char* kListedSourcesQuery = "SELECT DISTINCT source FROM adds ORDER BY source";

// Each source that was ever added with its entries, first and last instant and last add.
inline constexpr const char* kSourcesQuery =
    "SELECT a.source, (SELECT COUNT(*) FROM entries e WHERE e.source = a.source),"
    " (SELECT MIN(instant_ms) FROM entries e WHERE e.source = a.source),"
    " (SELECT MAX(instant_ms) FROM entries e WHERE e.source = a.source), MAX(a.added_ms)"
    " FROM adds a GROUP BY a.source ORDER BY a.source";

}  // namespace orvo::archive
