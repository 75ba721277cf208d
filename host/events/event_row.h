#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "host/module_data.h"
#include "host/events/condition_status.h"

namespace orvo::events {

// What the state byte of an entry's record says, as the details' state line reads it.
struct EventState {
  bool incoming = false;
  bool internalError = false;
  bool externalError = false;
};

// The details show a state line only for a record of at least this many hexadecimal digits.
inline constexpr std::size_t kShortestRecordWithState = 24;

// The state of a record, or nullopt when the record is too short for the details to show one.
std::optional<EventState> ReadEventState(std::u16string_view hex);

// The state byte that gives `state`'s line: only the three bits the line reads.
unsigned StateByteOf(const EventState& state);

// One row of the control's event list with what belongs to it: the cells as the list shows them,
// the texts the host gave for its entry, and the detail box as the control fills it for the row.
struct EventRow {
  int number = 0;              // the No. cell: the entry's position in the buffer
  std::u16string count;        // the buffer's "Count" as the host gave it
  std::u16string time;         // the cells as shown
  std::u16string date;
  std::u16string event;
  std::u16string shortText;    // the Event cell in Text format ("" when it shows the labelled ID)
  std::u16string labelledId;   // the Event cell in Hex format: label, "16# " and the ID
  std::u16string eventId;      // hexadecimal digits as the host gave them
  std::u16string longText;
  std::u16string hex;          // the raw record
  std::u16string details;      // the detail box, in the current format
  std::optional<EventState> state;
  std::u16string stateText;    // the details' state line, "" when they show none
  // The entry's time and date texts as the host gave them, whatever the list shows, and the
  // buffer's time difference: a signed count of half hours, local time minus controller time.
  std::u16string hostTime;
  std::u16string hostDate;
  bool hostMonthFirst12Hour = false;  // the host's texts have the month first and a 12-hour clock
  std::int32_t timeDiffHalfHours = 0;
  std::string source;          // UTF-8; "" for a row of the one buffer a command reads
  // Where its entry stands among the buffer's conditions, once AttachConditions has paired them:
  // its condition key ("" for none), its partner's No. and its interval's status (none for a
  // single event).
  std::u16string conditionKey;
  std::optional<int> pairedWith;
  std::optional<ConditionStatus> conditionStatus;
};

}  // namespace orvo::events
