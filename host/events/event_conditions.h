#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "host/events/buffer_entries.h"
#include "host/events/condition_key.h"
#include "host/events/condition_status.h"
#include "host/events/event_moment.h"
#include "host/events/event_row.h"
#include "host/file_feature_host.h"
#include "host/module_data.h"

namespace orvo::events {

// One stretch of a condition, from the incoming entry that opened it to the outgoing entry that
// closed it. Moments are milliseconds as MomentMilliseconds counts them; Nos. are the rows'.
struct ConditionInterval {
  ConditionKey key;
  std::u16string event;  // the opening entry's short text, the outgoing one's when unpaired
  ConditionStatus status = ConditionStatus::Closed;
  std::optional<int> incomingNo;  // none when unpaired
  std::optional<int> outgoingNo;  // none while active
  std::optional<std::int64_t> incoming;
  std::optional<std::int64_t> outgoing;
  std::optional<std::int64_t> durationMs;  // an active one's up to the buffer's last moment; none when unpaired
  std::size_t repeats = 0;                 // incoming entries while it was open

  int FirstNo() const { return incomingNo ? *incomingNo : *outgoingNo; }
  std::int64_t FirstMoment() const { return incoming ? *incoming : *outgoing; }
};

// What the pairing says of one entry of the buffer.
struct EntryCondition {
  std::optional<ConditionKey> key;  // none for a record too short for a state line or an ID not hex
  std::u16string eventId;           // the event ID's digits, upper case
  std::u16string event;             // the short text
  bool incoming = false;
  bool error = false;                  // the internal or the external error flag
  std::optional<std::int64_t> moment;  // none when its time and date do not read
  bool condition = false;              // its key comes and goes; otherwise a single event
  std::optional<std::size_t> interval;  // index into BufferConditions::intervals
  // The partner's No.: for an incoming entry (a repeat too) the outgoing one that closed its
  // interval, for an outgoing entry the incoming one that opened it.
  std::optional<int> pairedWith;
};

// The conditions of a whole buffer.
struct BufferConditions {
  std::vector<ConditionInterval> intervals;  // oldest first: by their first entry's moment, then No.
  std::vector<EntryCondition> entries;       // by position in the buffer, entry i being No. i + 1
  std::optional<std::int64_t> lastMoment;    // the latest moment of any entry
  std::size_t unreadableMoments = 0;         // entries with a key left unpaired for want of a moment
};

// Pairs the entries of a buffer as the host gave them, their times and dates read in `hostForm`
// (controller time, never shifted). A key is a condition when the buffer holds an outgoing entry
// of it or `named` holds it. Per condition, in order of moments (ties in buffer order): an
// incoming entry opens an interval when none is open and is a repeat while one is; an outgoing
// entry closes the open interval, or is unpaired when none is; an interval open at the end is
// active.
BufferConditions PairConditions(const BufferEntries& entries, DateTextForm hostForm,
                                const std::vector<ConditionKey>& named);

// The same over rows kept apart from their buffer (as the archive keeps a source's entries), row i
// standing for entry No. i + 1: their texts as the host gave them, each read in its own form.
BufferConditions PairRowConditions(std::span<const EventRow> rows, const std::vector<ConditionKey>& named);

// The conditions of the buffer the control's last reading got, the reply `call` asked for, its
// times read in the form of the language it asked for; none before the first reading. orvo-diag
// and the panel pair what the control shows this way.
BufferConditions ConditionsOfCall(const host::ModuleData& data, const host::HostCall* call,
                                  const std::vector<ConditionKey>& named);

// The same over the reply the host served that reading and still keeps
// (CFeatureHost::KeptReply), read without a copy of its texts.
BufferConditions ConditionsOfReply(const host::SharedAttributeReply& reply, const host::HostCall& call,
                                   const std::vector<ConditionKey>& named);
// The same over views of that reply already read (BufferViewsOfReply), their language that of the call.
BufferConditions ConditionsOfViews(const BufferEntryViews& views, const std::vector<ConditionKey>& named);

// Which entries pass, by position, from the Nos. of the rows that pass the filters.
std::vector<bool> PassingEntries(const BufferConditions& conditions, std::span<const int> passingNumbers);

// The intervals the filters let through, oldest first: an interval passes when its opening
// entry does, an unpaired one when its outgoing entry does.
std::vector<ConditionInterval> ReportedIntervals(const BufferConditions& conditions,
                                                 std::span<const int> passingNumbers);

// Gives each row its entry's key, partner and interval status.
void AttachConditions(std::vector<EventRow>& rows, const BufferConditions& conditions);

}  // namespace orvo::events
