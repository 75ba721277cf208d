#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/events/event_moment.h"
#include "host/events/grep_pattern.h"
#include "host/events/event_row.h"
#include "platform/text/expected.h"

namespace orvo::events {

enum class StateCondition { Incoming, Outgoing, InternalError, ExternalError };
// A row passes when its state says any one of these.
using StateConditions = std::vector<StateCondition>;
// States as a person writes them: incoming, outgoing, internal, external, in any case, a comma
// list meaning any of them ("incoming,External").
platform::CExpected<StateConditions> ParseStateConditions(std::string_view text);

// Event IDs as a person writes them: hexadecimal, any case, with or without "16#", separated
// by commas ("4302,16#39C4").
platform::CExpected<std::vector<std::uint32_t>> ParseEventIds(std::string_view text);
// The same IDs as the hexadecimal digits written, without "16#"; `option` names the option in
// the reason of a failure.
platform::CExpected<std::vector<std::u16string>> ParseEventIdTexts(std::string_view text, std::string_view option);

// Which rows to keep. Every condition given must hold.
struct EventFilter {
  std::u16string grep;  // "" for none; matched ignoring case in the event, long and labelled-ID texts
  // Matched in the same texts in place of grep, when given.
  std::shared_ptr<const CGrepPattern> pattern;
  std::vector<std::uint32_t> ids;
  std::vector<StateConditions> states;  // each must hold
  std::optional<std::int64_t> since;  // milliseconds, as MomentMilliseconds counts them
  std::optional<std::int64_t> until;
  std::optional<std::size_t> limit;  // the first N rows that pass the others
  std::optional<std::size_t> tail;   // the last N rows that pass the others

  bool IsEmpty() const;
};

// One row against every condition of a filter but its limit and tail, the row's moment read from its
// time and date texts as `form` lays them out (only when the filter asks for a time range).
enum class FilterVerdict { Passes, Fails, UnreadableMoment };
class CEventRowTest {
 public:
  CEventRowTest(const EventFilter& filter, DateTextForm form);
  FilterVerdict Test(const EventRow& row) const;
  // Whether Test reads the row's time and date (a time range is given).
  bool ReadsMoment() const { return filter.since.has_value() || filter.until.has_value(); }
  // Whether Test reads the row's texts (a text is given).
  bool ReadsTexts() const { return !needle.empty() || filter.pattern; }

 private:
  const EventFilter& filter;
  DateTextForm form;
  std::u16string needle;
};

struct FilteredRows {
  std::vector<EventRow> rows;
  // Rows left out because --since or --until could not read their time and date.
  std::size_t unreadableMoments = 0;
};

// The rows that pass, in the order given; at most `limit` of them from the first or `tail` of them
// from the last, counted after the others.
// `form` says how the rows' time and date texts are to be read.
FilteredRows FilterEventRows(const std::vector<EventRow>& rows, const EventFilter& filter, DateTextForm form);
// The same, moving the rows that pass out of `rows` instead of copying them: what is left in
// `rows` is the rows that fail and what the moves left of the others, for its owner to free
// when it suits it.
FilteredRows MoveFilteredRows(std::vector<EventRow>& rows, const EventFilter& filter, DateTextForm form);

// The numeric value of a text of hexadecimal digits, as --id compares IDs; nullopt when it
// holds anything else or more than eight digits.
std::optional<std::uint32_t> EventIdValue(std::u16string_view digits);

}  // namespace orvo::events
