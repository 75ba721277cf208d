/*
 * Pairs the incoming and outgoing entries of a buffer into intervals and carries the result back
 * to entries and rows. The public pairing functions differ in where the texts come from and how
 * the date form is chosen; they all end in PairEntries, which reads the entries, picks the keys
 * that count as conditions, walks their entries in order of time and then fills in partners.
 * Entries and intervals refer to each other by index and by No., where No. is the buffer position
 * plus one, so the entries must keep their buffer order.
 */
#include "host/events/event_conditions.h"

#include <algorithm>
#include <map>
#include <set>

#include "host/events/list_rows.h"
#include "interfaces/data_objects.h"
#include "platform/text/case.h"

namespace orvo::events {
namespace {

// Reads each entry's key, flags and moment, entry i's time and date in the form formOf(i); the
// pairing itself comes after.
template <typename FormOf>
BufferConditions ReadEntries(std::span<const BufferEntryView> buffer, FormOf formOf) {
  BufferConditions result;
  result.entries.resize(buffer.size());
  for (std::size_t i = 0; i < buffer.size(); ++i) {
    const BufferEntryView& texts = buffer[i];
    EntryCondition& entry = result.entries[i];
    entry.eventId = platform::UpperCase(texts.eventId);
    entry.event = texts.shortText;
    // Without a readable state the entry gets no key and stays out of the pairing, yet its moment
    // below still counts towards lastMoment.
    if (const std::optional<EventState> state = ReadEventState(texts.hex)) {
      entry.key = ConditionKeyOf(texts.eventId);
      entry.incoming = state->incoming;
      entry.error = state->internalError || state->externalError;
    }
    if (const std::optional<host::EntryTimestamp> moment = ReadEventMoment(texts.date, texts.time, formOf(i))) {
      entry.moment = MomentMilliseconds(*moment);
      // Taken as a maximum, since the buffer need not be in order of time.
      if (!result.lastMoment || *entry.moment > *result.lastMoment) result.lastMoment = entry.moment;
    }
  }
  return result;
}

// The keys that come and go: those with an outgoing entry anywhere in the buffer, and those named.
std::set<std::u16string> ConditionDigits(const BufferConditions& conditions, const std::vector<ConditionKey>& named) {
  std::set<std::u16string> digits;
  // Keys are matched by their digits, not their value, so 2870 and 002870 are separate conditions.
  // Named keys go in even when the buffer holds no outgoing entry of them; their incoming entries
  // then form an active interval instead of single events.
  for (const ConditionKey& key : named) digits.insert(key.digits);
  for (const EntryCondition& entry : conditions.entries)
    if (entry.key && !entry.incoming) digits.insert(entry.key->digits);
  return digits;
}

template <typename FormOf>
BufferConditions PairEntries(std::span<const BufferEntryView> buffer, FormOf formOf,
                             const std::vector<ConditionKey>& named) {
  BufferConditions result = ReadEntries(buffer, formOf);
  const std::set<std::u16string> conditionDigits = ConditionDigits(result, named);

  std::vector<std::size_t> order;
  for (std::size_t i = 0; i < result.entries.size(); ++i) {
    EntryCondition& entry = result.entries[i];
    if (!entry.key || !conditionDigits.contains(entry.key->digits)) continue;
    entry.condition = true;
    // Only entries with a moment enter `order`, which is what lets the sort and the loop after it
    // dereference the moment unchecked.
    if (entry.moment)
      order.push_back(i);
    else
      ++result.unreadableMoments;
  }
  // Stability matters for entries of the same millisecond: an incoming entry followed by its
  // outgoing one must stay in that order, or the outgoing one would be unpaired and the incoming
  // one left active.
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return *result.entries[a].moment < *result.entries[b].moment;
  });

  // Maps a key's digits to the index of its open interval; an index stays valid while the vector
  // grows, a pointer would not. Take No. 1 incoming at 1000, No. 2 incoming at 1500 and No. 3
  // outgoing at 4000, all of one key: No. 1 opens the interval, No. 2 makes repeats 1, and No. 3
  // closes it with durationMs 3000. Nos. 1 and 2 are then paired with 3, and No. 3 with 1.
  std::map<std::u16string, std::size_t> open;
  for (std::size_t i : order) {
    EntryCondition& entry = result.entries[i];
    const int number = static_cast<int>(i) + 1;
    const auto opened = open.find(entry.key->digits);
    if (entry.incoming && opened != open.end()) {
      ++result.intervals[opened->second].repeats;
      entry.interval = opened->second;
    } else if (entry.incoming) {
      entry.interval = result.intervals.size();
      open.emplace(entry.key->digits, result.intervals.size());
      result.intervals.push_back({*entry.key, entry.event, ConditionStatus::Active, number, std::nullopt,
                                  entry.moment, std::nullopt, std::nullopt, 0});
    } else if (opened != open.end()) {
      ConditionInterval& interval = result.intervals[opened->second];
      interval.status = ConditionStatus::Closed;
      interval.outgoingNo = number;
      interval.outgoing = entry.moment;
      // Not negative, because the entries come in order of time and the opening one came earlier
      // in the loop.
      interval.durationMs = *entry.moment - *interval.incoming;
      entry.interval = opened->second;
      // Once erased, the next incoming entry of this key opens a new interval rather than counting
      // as a repeat.
      open.erase(opened);
    } else {
      entry.interval = result.intervals.size();
      result.intervals.push_back({*entry.key, entry.event, ConditionStatus::Unpaired, std::nullopt, number,
                                  std::nullopt, entry.moment, std::nullopt, 0});
    }
  }
  // What is left open is active. An open interval implies an entry with a moment, so lastMoment is
  // set, and as the maximum it is not before the interval's start.
  for (const auto& [digits, index] : open) {
    ConditionInterval& interval = result.intervals[index];
    interval.durationMs = *result.lastMoment - *interval.incoming;
  }
  // Partners need a second pass, since the outgoing No. is not yet known when the opening entry
  // and its repeats are handled.
  for (EntryCondition& entry : result.entries) {
    if (!entry.interval) continue;
    const ConditionInterval& interval = result.intervals[*entry.interval];
    if (entry.incoming)
      entry.pairedWith = interval.outgoingNo;
    else if (interval.status == ConditionStatus::Closed)
      entry.pairedWith = interval.incomingNo;
  }
  return result;
}

}  // namespace

BufferConditions PairConditions(const BufferEntries& entries, DateTextForm hostForm,
                                const std::vector<ConditionKey>& named) {
  return PairEntries(ViewsOf(entries), [hostForm](std::size_t) { return hostForm; }, named);
}

BufferConditions PairRowConditions(std::span<const EventRow> rows, const std::vector<ConditionKey>& named) {
  std::vector<BufferEntryView> views;
  views.reserve(rows.size());
  for (const EventRow& row : rows)
    views.push_back({row.hostTime, row.hostDate, row.shortText, row.longText, row.eventId, row.hex});
  return PairEntries(
      views,
      [rows](std::size_t i) {
        // View i was built from row i, so the same index finds the form that row's own host texts
        // are in.
        return rows[i].hostMonthFirst12Hour ? DateTextForm::MonthFirst12Hour : DateTextForm::DayFirst24Hour;
      },
      named);
}

BufferConditions ConditionsOfReply(const host::SharedAttributeReply& reply, const host::HostCall& call,
                                   const std::vector<ConditionKey>& named) {
  const DateTextForm hostForm = DateTextFormOf(call.language);
  return PairEntries(ReadBufferEntryViews(reply, call.dataObject == data_objects::kDiagnosticEx),
                     [hostForm](std::size_t) { return hostForm; }, named);
}

BufferConditions ConditionsOfViews(const BufferEntryViews& views, const std::vector<ConditionKey>& named) {
  const DateTextForm hostForm = DateTextFormOf(views.language);
  return PairEntries(views.entries, [hostForm](std::size_t) { return hostForm; }, named);
}

BufferConditions ConditionsOfCall(const host::ModuleData& data, const host::HostCall* call,
                                  const std::vector<ConditionKey>& named) {
  // Without a call the form is the one DateTextFormOf gives for an empty language.
  const DateTextForm hostForm = DateTextFormOf(call ? std::u16string_view(call->language) : std::u16string_view());
  return PairConditions(BufferEntriesOfCall(data, call), hostForm, named);
}

std::vector<bool> PassingEntries(const BufferConditions& conditions, std::span<const int> passingNumbers) {
  std::vector<bool> passing(conditions.entries.size(), false);
  // Nos. outside the buffer are ignored, and duplicates do no harm.
  for (int number : passingNumbers)
    if (number >= 1 && static_cast<std::size_t>(number) <= passing.size())
      passing[static_cast<std::size_t>(number - 1)] = true;
  return passing;
}

std::vector<ConditionInterval> ReportedIntervals(const BufferConditions& conditions,
                                                 std::span<const int> passingNumbers) {
  const std::vector<bool> passing = PassingEntries(conditions, passingNumbers);
  std::vector<ConditionInterval> reported;
  // Just the first entry decides: an interval from No. 1 to No. 3 is left out when No. 3 passes
  // but No. 1 does not. FirstNo indexes safely because the intervals and `passing` come from the
  // same pairing.
  for (const ConditionInterval& interval : conditions.intervals)
    if (passing[static_cast<std::size_t>(interval.FirstNo() - 1)]) reported.push_back(interval);
  return reported;
}

void AttachConditions(std::vector<EventRow>& rows, const BufferConditions& conditions) {
  for (EventRow& row : rows) {
    // Rows are matched by their number, not their position, so a filtered or reordered list works
    // too. A row whose number lies outside the buffer keeps the values it had.
    if (row.number < 1 || static_cast<std::size_t>(row.number) > conditions.entries.size()) continue;
    const EntryCondition& entry = conditions.entries[static_cast<std::size_t>(row.number - 1)];
    row.conditionKey = entry.key ? entry.key->digits : u"";
    row.pairedWith = entry.pairedWith;
    // Cleared first, so that a status from an earlier pairing does not survive on a row that now
    // has no interval.
    row.conditionStatus.reset();
    if (entry.interval) row.conditionStatus = conditions.intervals[*entry.interval].status;
  }
}

}  // namespace orvo::events
