/*
 * Compares two readings of a buffer, OLD and NEW, and prints four groups of rows: new,
 * overwritten, activated and cleared. Both files are read in full before anything is written, so a
 * file that fails leaves standard output empty. Entries are compared by identity, conditions by
 * which keys are still active at the end of each reading. The groups come out in the same order as
 * text sections or as members of one JSON object.
 */
#include "tools/diag/diag_diff.h"

#include <map>
#include <optional>

#include <nlohmann/json.hpp>

#include "host/events/entry_identity.h"
#include "tools/diag/diag_output.h"
#include "tools/diag/diag_readings.h"

namespace orvo::diag {
namespace {

// The source can be the file's own name, so comparing it could make the same entry differ between
// OLD and NEW.
constexpr auto kScope = events::IdentityScope::WithoutSource;
constexpr int kJsonIndent = 2;

std::string Section(const char* name, const std::vector<events::EventRow>& rows) {
  std::string text = std::string(name) + ": " + std::to_string(rows.size()) + "\n";
  const std::string tsv = events::FormatTsv(rows);
  std::size_t start = 0;
  while (start < tsv.size()) {
    const std::size_t end = tsv.find('\n', start);
    // Takes the newline along with the line. The loop counts on FormatTsv ending its lines with
    // one, since `start` moves on from there.
    text += "  " + tsv.substr(start, end - start + 1);
    start = end + 1;
  }
  return text;
}

// The conditions active at the end of a buffer, by key, each with the No. of its opening entry.
std::map<events::ConditionKey, int> ActiveConditions(const events::BufferConditions& conditions) {
  // A later interval of the same key replaces the No. of an earlier one.
  std::map<events::ConditionKey, int> active;
  for (const events::ConditionInterval& interval : conditions.intervals)
    if (interval.status == events::ConditionStatus::Active && interval.incomingNo) active[interval.key] = *interval.incomingNo;
  return active;
}

// The pointer is into `rows` and holds only as long as they do; null when no row has that No.
const events::EventRow* RowNumbered(const std::vector<events::EventRow>& rows, int number) {
  for (const events::EventRow& row : rows)
    if (row.number == number) return &row;
  return nullptr;
}

struct ConditionChanges {
  std::vector<events::EventRow> activated;
  std::vector<events::EventRow> cleared;
};

ConditionChanges ChangedConditions(const events::SourcedRows& before, const events::BufferConditions& was,
                                   const events::SourcedRows& after, const events::BufferConditions& is) {
  const std::map<events::ConditionKey, int> wasActive = ActiveConditions(was);
  const std::map<events::ConditionKey, int> isActive = ActiveConditions(is);
  ConditionChanges changes;
  // Only the end states count: a condition active in both readings is in neither group, even if it
  // cleared and came back in between.
  for (const auto& [key, number] : isActive)
    if (!wasActive.contains(key))
      if (const events::EventRow* row = RowNumbered(after.rows, number)) changes.activated.push_back(*row);
  for (const auto& [key, number] : wasActive) {
    if (isActive.contains(key)) continue;
    // The latest interval of the key that NEW saw closed.
    std::optional<int> closing;
    // There is no break, so a later match replaces an earlier one: closings at No. 9 and then No.
    // 4 leave 4.
    for (const events::ConditionInterval& interval : is.intervals)
      if (interval.key == key && interval.outgoingNo) closing = interval.outgoingNo;
    // A No. means something only in its own file, so the closing entry is looked up in NEW and the
    // opening one in OLD.
    const events::EventRow* row = closing ? RowNumbered(after.rows, *closing) : RowNumbered(before.rows, number);
    if (row) changes.cleared.push_back(*row);
  }
  return changes;
}

}  // namespace

platform::CExpected<void> Diff(const DiagOptions& options) {
  const bool json = options.format == OutputFormat::Json;
  // The text sections print only the cells, so details are read for JSON alone.
  const CDiagSession::RowDetail detail = json ? CDiagSession::RowDetail::WithDetails : CDiagSession::RowDetail::Cells;
  events::BufferConditions was;
  events::BufferConditions is;
  const events::SourcedRows before = ORVO_TRY(ReadBuffer(options, options.files[0], detail, &was));
  const events::SourcedRows after = ORVO_TRY(ReadBuffer(options, options.files[1], detail, &is));
  const ConditionChanges changes = ChangedConditions(before, was, after, is);
  const std::vector<events::EventRow> added =
      events::RowsBeyond(after.rows, events::CountIdentities(before.rows, kScope), kScope);
  // The same comparison with the files swapped.
  const std::vector<events::EventRow> overwritten =
      events::RowsBeyond(before.rows, events::CountIdentities(after.rows, kScope), kScope);
  if (!json) {
    WriteStandardOutput(Section("new", added) + Section("overwritten", overwritten) +
                        Section("activated", changes.activated) + Section("cleared", changes.cleared));
    return {};
  }
  nlohmann::ordered_json object;
  // FormatJson returns text; parsing it nests the rows as JSON values instead of one quoted
  // string.
  object["new"] = nlohmann::ordered_json::parse(events::FormatJson(added));
  object["overwritten"] = nlohmann::ordered_json::parse(events::FormatJson(overwritten));
  object["activated"] = nlohmann::ordered_json::parse(events::FormatJson(changes.activated));
  object["cleared"] = nlohmann::ordered_json::parse(events::FormatJson(changes.cleared));
  WriteStandardOutput(object.dump(kJsonIndent, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n");
  return {};
}

}  // namespace orvo::diag
