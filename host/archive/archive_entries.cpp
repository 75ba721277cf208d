/*
 * Translates between event rows and the text columns of the archive, and builds the statements
 * that read them. PrepareEntries turns a reading into identities and columns for an add;
 * RowOfFields makes a row again from the columns a query returns. The column enum, kEntryColumns
 * and the select lists share one order, which ties a value to its column. PartsOf and
 * ListingSelect each depend on a sort order: the first needs it from its input, the second asks
 * the database for it.
 */
#include "host/archive/archive_entries.h"

#include <charconv>

#include "host/events/entry_identity.h"
#include "host/events/event_instant.h"
#include "platform/text/utf.h"
#include "platform/text/wide_integer.h"

namespace orvo::archive {
namespace {

// Positions in kEntryColumns, name for name. A column added or moved in one must be added or moved
// in the other, or values go under the wrong names without a compile error.
enum Column : std::size_t {
  kInstant, kTimestamp, kNumber, kCount, kTime, kDate, kEvent, kShortText, kLabelledId, kEventId, kLongText,
  kHex, kDetails, kStateText, kHostTime, kHostDate, kHostMonthFirst, kTimeDiff, kShownMonthFirst
};

// A null and an empty text both come back as an empty text.
std::u16string Wide(const std::optional<std::string_view>& field) { return field ? platform::FromUtf8(*field) : u""; }

// A null, or a text that does not start with a number, gives 0, as does a number too large for the
// type. Callers that must tell null from 0 check the field first, as StoredInstant does.
long long Number(const std::optional<std::string_view>& field) {
  long long value = 0;
  if (field) std::from_chars(field->data(), field->data() + field->size(), value);
  return value;
}

}  // namespace

std::vector<PreparedEntry> PrepareEntries(const Reading& reading) {
  std::vector<PreparedEntry> prepared;
  prepared.reserve(reading.rows.rows.size());
  events::IdentityCounts seen;
  const bool shownMonthFirst = reading.rows.form == events::DateTextForm::MonthFirst12Hour;
  for (events::EventRow row : reading.rows.rows) {
    // Set before the digest is taken, because the identity covers the source.
    row.source = reading.rows.source;
    PreparedEntry entry;
    entry.identity = events::IdentityDigest(row, events::IdentityScope::WithSource);
    // Three equal rows in one reading share an identity and get the occurrences 1, 2 and 3, which
    // keeps them apart as separate entries.
    entry.occurrence = ++seen[entry.identity];
    EntryFields& f = entry.fields;
    // When the moment does not read, both columns stay null, and the queries sort such an entry
    // last.
    if (const std::optional<events::EventInstant> instant = events::RowInstant(row)) {
      f[kInstant] = std::to_string(instant->utcMilliseconds);
      f[kTimestamp] = instant->text;
    }
    f[kNumber] = std::to_string(row.number);
    f[kCount] = platform::ToUtf8(row.count);
    f[kTime] = platform::ToUtf8(row.time);
    f[kDate] = platform::ToUtf8(row.date);
    f[kEvent] = platform::ToUtf8(row.event);
    f[kShortText] = platform::ToUtf8(row.shortText);
    f[kLabelledId] = platform::ToUtf8(row.labelledId);
    f[kEventId] = platform::ToUtf8(row.eventId);
    f[kLongText] = platform::ToUtf8(row.longText);
    f[kHex] = platform::ToUtf8(row.hex);
    f[kDetails] = platform::ToUtf8(row.details);
    f[kStateText] = platform::ToUtf8(row.stateText);
    f[kHostTime] = platform::ToUtf8(row.hostTime);
    f[kHostDate] = platform::ToUtf8(row.hostDate);
    f[kHostMonthFirst] = std::string(1, row.hostMonthFirst12Hour ? '1' : '0');
    f[kTimeDiff] = std::to_string(row.timeDiffHalfHours);
    f[kShownMonthFirst] = std::string(1, shownMonthFirst ? '1' : '0');
    prepared.push_back(std::move(entry));
  }
  return prepared;
}

ArchivedRow RowOfFields(std::string_view source, const EntryFieldViews& f) {
  ArchivedRow archived;
  events::EventRow& row = archived.row;
  row.source = std::string(source);
  row.number = static_cast<int>(Number(f[kNumber]));
  row.count = Wide(f[kCount]);
  row.time = Wide(f[kTime]);
  row.date = Wide(f[kDate]);
  row.event = Wide(f[kEvent]);
  row.shortText = Wide(f[kShortText]);
  row.labelledId = Wide(f[kLabelledId]);
  row.eventId = Wide(f[kEventId]);
  row.longText = Wide(f[kLongText]);
  row.hex = Wide(f[kHex]);
  row.details = Wide(f[kDetails]);
  row.stateText = Wide(f[kStateText]);
  // The state has no column of its own; it is worked out again from the stored hex text.
  row.state = events::ReadEventState(row.hex);
  row.hostTime = Wide(f[kHostTime]);
  row.hostDate = Wide(f[kHostDate]);
  row.hostMonthFirst12Hour = Number(f[kHostMonthFirst]) != 0;
  row.timeDiffHalfHours = static_cast<std::int32_t>(Number(f[kTimeDiff]));
  archived.form = Number(f[kShownMonthFirst]) != 0 ? events::DateTextForm::MonthFirst12Hour
                                                   : events::DateTextForm::DayFirst24Hour;
  return archived;
}

std::optional<std::int64_t> StoredInstant(const EntryFieldViews& fields) {
  // 0 is a real instant, the start of 1970, so a null must not pass through Number.
  if (!fields[kInstant]) return std::nullopt;
  return Number(fields[kInstant]);
}

std::vector<events::SourcedRows> PartsOf(std::vector<ArchivedRow> rows) {
  std::vector<events::SourcedRows> parts;
  for (ArchivedRow& archived : rows) {
    // Only the last part is compared, so rows that are not sorted by source and form would split
    // one source into several parts.
    if (parts.empty() || parts.back().source != archived.row.source || parts.back().form != archived.form)
      parts.push_back(events::SourcedRows{archived.row.source, {}, archived.form});
    parts.back().rows.push_back(std::move(archived.row));
  }
  return parts;
}

std::string EntryColumnList() {
  std::string list;
  for (std::string_view column : kEntryColumns) list += (list.empty() ? "" : ", ") + std::string(column);
  return list;
}

std::string EntrySelect() { return "SELECT source, " + EntryColumnList() + " FROM entries"; }

// The count must be at least 1, since VALUES needs a row. With 2 sources and parameters spelled $1
// and $2, the list is ($1, 0), ($2, 1). Joining on it repeats the rows of a source named twice,
// once per place.
std::string ListingSelect(std::size_t count, const std::function<std::string(std::size_t)>& parameter) {
  std::string listed;
  for (std::size_t n = 1; n <= count; ++n)
    listed += (n == 1 ? "(" : ", (") + parameter(n) + ", " + std::to_string(n - 1) + ")";
  return "WITH listed (wanted, place) AS (VALUES " + listed + ") SELECT listed.place, source, " + EntryColumnList() +
         " FROM entries JOIN listed ON source = listed.wanted"
         " ORDER BY instant_ms NULLS LAST, listed.place, shown_month_first, id";
}

}  // namespace orvo::archive
