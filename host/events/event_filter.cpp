/*
 * Reads the texts of filter options into values and applies a filter to event rows. CEventRowTest
 * judges one row at a time, and each kind of test that is set must hold for the row to pass.
 * SelectRows runs that test over a list and stops at the limit; KeepTail then trims what was kept.
 * FilterEventRows and MoveFilteredRows share this path and differ in whether the passing rows are
 * copied or moved out.
 */
#include "host/events/event_filter.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <utility>

#include "host/events/case_fold.h"
#include "platform/text/utf.h"

namespace orvo::events {
namespace {

constexpr std::size_t kMostEventIdDigits = 8;
constexpr std::u16string_view kHexPrefix = u"16#";

bool HoldsState(const std::optional<EventState>& state, StateCondition condition) {
  // A row without a readable state holds none of the conditions, not even Outgoing, which is
  // otherwise just the incoming flag being unset.
  if (!state) return false;
  switch (condition) {
    case StateCondition::Incoming:
      return state->incoming;
    case StateCondition::Outgoing:
      return !state->incoming;
    case StateCondition::InternalError:
      return state->internalError;
    case StateCondition::ExternalError:
      return state->externalError;
  }
  return false;
}

bool MatchesAnywhere(const CGrepPattern& pattern, std::initializer_list<const std::u16string*> texts) {
  return std::any_of(texts.begin(), texts.end(), [&](const std::u16string* text) { return pattern.Matches(*text); });
}

std::u16string_view Trimmed(std::u16string_view text) {
  while (!text.empty() && (text.front() == u' ' || text.front() == u'\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == u' ' || text.back() == u'\t')) text.remove_suffix(1);
  return text;
}

}  // namespace

platform::CExpected<StateConditions> ParseStateConditions(std::string_view text) {
  static constexpr std::pair<std::u16string_view, StateCondition> kNames[] = {
      {u"incoming", StateCondition::Incoming},
      {u"outgoing", StateCondition::Outgoing},
      {u"internal", StateCondition::InternalError},
      {u"external", StateCondition::ExternalError}};
  StateConditions conditions;
  const std::u16string all = platform::FromUtf8(text);
  std::u16string_view rest = all;
  while (true) {
    const std::size_t comma = rest.find(u',');
    // An empty item, from an empty text or a trailing comma, matches no name and so fails the
    // whole list. The item is a copy, so lowering its case leaves the text quoted in the failure
    // as it was typed.
    std::u16string item(Trimmed(rest.substr(0, comma)));
    for (char16_t& c : item)
      if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
    const auto* known = std::find_if(std::begin(kNames), std::end(kNames), [&](const auto& name) { return name.first == item; });
    if (known == std::end(kNames))
      return platform::Failure{"--state takes incoming, outgoing, internal or external, not '" +
                               platform::ToUtf8(Trimmed(rest.substr(0, comma))) + "'"};
    conditions.push_back(known->second);
    if (comma == std::u16string_view::npos) break;
    rest.remove_prefix(comma + 1);
  }
  return conditions;
}

std::optional<std::uint32_t> EventIdValue(std::u16string_view digits) {
  // Eight hexadecimal digits fill 32 bits exactly, so with this bound the value below cannot
  // overflow.
  if (digits.empty() || digits.size() > kMostEventIdDigits) return std::nullopt;
  std::uint32_t value = 0;
  for (char16_t c : digits) {
    std::uint32_t digit = 0;
    if (c >= u'0' && c <= u'9')
      digit = c - u'0';
    else if (c >= u'A' && c <= u'F')
      digit = c - u'A' + 10;
    else if (c >= u'a' && c <= u'f')
      digit = c - u'a' + 10;
    else
      return std::nullopt;
    // For 2970 the value runs through 0x2, 0x29 and 0x297 to 0x2970, which is 10608.
    value = value * 16 + digit;
  }
  return value;
}

platform::CExpected<std::vector<std::u16string>> ParseEventIdTexts(std::string_view text, std::string_view option) {
  std::vector<std::u16string> ids;
  const std::u16string all = platform::FromUtf8(text);
  std::u16string_view rest = all;
  while (true) {
    const std::size_t comma = rest.find(u',');
    std::u16string_view item = Trimmed(rest.substr(0, comma));
    // Trimmed again after the prefix, so "16# 2970" reads like "2970". A bare "16#" leaves an
    // empty item, which EventIdValue refuses.
    if (item.substr(0, kHexPrefix.size()) == kHexPrefix) item = Trimmed(item.substr(kHexPrefix.size()));
    if (!EventIdValue(item))
      return platform::Failure{std::string(option) + " takes event IDs of up to 8 hexadecimal digits, not '" +
                               platform::ToUtf8(item) + "'"};
    ids.emplace_back(item);
    if (comma == std::u16string_view::npos) break;
    rest.remove_prefix(comma + 1);
  }
  return ids;
}

platform::CExpected<std::vector<std::uint32_t>> ParseEventIds(std::string_view text) {
  const platform::CExpected<std::vector<std::u16string>> texts = ParseEventIdTexts(text, "--id");
  if (!texts) return texts.GetFailure();
  std::vector<std::uint32_t> ids;
  // ParseEventIdTexts has already put each text through EventIdValue, so the dereference holds.
  // Leading zeros are lost here: 0028 and 28 become the same ID, unlike in condition keys.
  for (const std::u16string& id : *texts) ids.push_back(*EventIdValue(id));
  return ids;
}

// A limit or tail of 0 still counts as set, since what is tested is whether a value is present.
bool EventFilter::IsEmpty() const {
  return grep.empty() && !pattern && ids.empty() && states.empty() && !since && !until && !limit && !tail;
}

// The needle is folded once here rather than for each row. With a pattern it stays empty, which
// switches off the plain text search in Test, so the pattern alone decides.
CEventRowTest::CEventRowTest(const EventFilter& rowFilter, DateTextForm dateForm)
    : filter(rowFilter), form(dateForm), needle(rowFilter.pattern ? std::u16string() : FoldCase(rowFilter.grep)) {}

FilterVerdict CEventRowTest::Test(const EventRow& row) const {
  // Each text is searched separately, so a match cannot span two of them.
  if (!needle.empty() && !ContainsFolded(row.event, needle) && !ContainsFolded(row.shortText, needle) &&
      !ContainsFolded(row.longText, needle) && !ContainsFolded(row.labelledId, needle))
    return FilterVerdict::Fails;
  if (filter.pattern && !MatchesAnywhere(*filter.pattern, {&row.event, &row.shortText, &row.longText, &row.labelledId}))
    return FilterVerdict::Fails;
  if (!filter.ids.empty()) {
    const std::optional<std::uint32_t> id = EventIdValue(row.eventId);
    // Once IDs are asked for, a row whose own ID does not read as hexadecimal fails.
    if (!id || std::find(filter.ids.begin(), filter.ids.end(), *id) == filter.ids.end()) return FilterVerdict::Fails;
  }
  // Within one list a single condition is enough, but every list must be met: {incoming, internal}
  // with {external} passes an incoming entry that has the external error flag. An empty list would
  // let no row through.
  for (const StateConditions& any : filter.states) {
    if (std::none_of(any.begin(), any.end(), [&](StateCondition condition) { return HoldsState(row.state, condition); }))
      return FilterVerdict::Fails;
  }
  // Comes last, so UnreadableMoment is reported only for rows that met the other tests; a row that
  // fails on its text is not counted as unreadable. Both bounds are inclusive.
  if (ReadsMoment()) {
    const std::optional<host::EntryTimestamp> moment = ReadCalendarMoment(row.date, row.time, form);
    if (!moment) return FilterVerdict::UnreadableMoment;
    const std::int64_t at = MomentMilliseconds(*moment);
    if ((filter.since && at < *filter.since) || (filter.until && at > *filter.until)) return FilterVerdict::Fails;
  }
  return FilterVerdict::Passes;
}

namespace {

// Hands the index of each row that passes, in order, to `keep`, at most the filter's limit of
// them; answers how many rows were left out for a moment that does not read.
template <typename Keep>
std::size_t SelectRows(const std::vector<EventRow>& rows, const EventFilter& filter, DateTextForm form, Keep keep) {
  const CEventRowTest test(filter, form);
  std::size_t kept = 0;
  std::size_t unreadable = 0;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    // Checked before the row is tested, so a limit of 0 keeps nothing, and unreadable moments
    // beyond the point where the limit was reached are not counted.
    if (filter.limit && kept >= *filter.limit) break;
    const FilterVerdict verdict = test.Test(rows[r]);
    if (verdict == FilterVerdict::UnreadableMoment) ++unreadable;
    if (verdict != FilterVerdict::Passes) continue;
    keep(r);
    ++kept;
  }
  return unreadable;
}

// Of the rows that passed, only the last `tail` when the filter asks for them.
void KeepTail(FilteredRows& result, const EventFilter& filter) {
  // Works on what the limit let through: of 8 passing rows, limit 5 and tail 2 leave the fourth
  // and fifth. A tail of 0 removes every row.
  if (filter.tail && result.rows.size() > *filter.tail)
    result.rows.erase(result.rows.begin(), result.rows.end() - static_cast<std::ptrdiff_t>(*filter.tail));
}

}  // namespace

FilteredRows FilterEventRows(const std::vector<EventRow>& rows, const EventFilter& filter, DateTextForm form) {
  FilteredRows result;
  result.unreadableMoments = SelectRows(rows, filter, form, [&](std::size_t r) { result.rows.push_back(rows[r]); });
  KeepTail(result, filter);
  return result;
}

// Leaves `rows` at its old size, with the passing elements moved from, including those that
// KeepTail then drops, so the caller should not read their texts afterwards. Each row is tested
// before it is moved.
FilteredRows MoveFilteredRows(std::vector<EventRow>& rows, const EventFilter& filter, DateTextForm form) {
  FilteredRows result;
  result.unreadableMoments =
      SelectRows(rows, filter, form, [&](std::size_t r) { result.rows.push_back(std::move(rows[r])); });
  KeepTail(result, filter);
  return result;
}

}  // namespace orvo::events
