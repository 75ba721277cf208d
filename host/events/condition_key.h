#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/expected.h"

namespace orvo::events {

// What ties an event's incoming and outgoing entries together: its event ID with the incoming
// bit cleared. That bit is bit 0 of the state byte, the record's first byte, which is also the
// event ID's first byte, so an incoming 2970 and an outgoing 2870 share the key 2870.
struct ConditionKey {
  std::u16string digits;    // upper case, as many as the event ID has
  std::uint32_t value = 0;  // the digits as a number

  bool operator==(const ConditionKey& other) const = default;
};

// Keys ordered as hexadecimal numbers; equal numbers written with more digits come later.
bool operator<(const ConditionKey& a, const ConditionKey& b);

// The key of an event ID given as hexadecimal digits (any case); nullopt for a text that is not
// 2 to 8 hexadecimal digits.
std::optional<ConditionKey> ConditionKeyOf(std::u16string_view eventId);

// The keys that event IDs name, written as --id takes them ("2970,16#A9100003"): each ID names
// the key it has.
platform::CExpected<std::vector<ConditionKey>> ParseConditionKeys(std::string_view text);

}  // namespace orvo::events
