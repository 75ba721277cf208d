/*
 * Converts between the first byte of a hexadecimal record and its three state flags, using the
 * same bit masks in both directions.
 */
#include "host/events/event_row.h"

namespace orvo::events {
namespace {

constexpr unsigned kExternalErrorBit = 0x08;
constexpr unsigned kInternalErrorBit = 0x04;
constexpr unsigned kIncomingBit = 0x01;

// A hexadecimal digit as the control counts it: anything that is not 0-9 or A-F counts 0.
unsigned DigitValue(char16_t c) {
  if (c >= u'0' && c <= u'9') return static_cast<unsigned>(c - u'0');
  if (c >= u'A' && c <= u'F') return static_cast<unsigned>(c - u'A' + 10);
  if (c >= u'a' && c <= u'f') return static_cast<unsigned>(c - u'a' + 10);
  return 0;
}

}  // namespace

std::optional<EventState> ReadEventState(std::u16string_view hex) {
  if (hex.size() < kShortestRecordWithState) return std::nullopt;
  // "39" gives 3 * 16 + 9 = 0x39, which has the incoming and external error bits but not the
  // internal one. The other bits are dropped, so StateByteOf returns 0x09 for that state.
  const unsigned stateByte = DigitValue(hex[0]) * 16 + DigitValue(hex[1]);
  return EventState{(stateByte & kIncomingBit) != 0, (stateByte & kInternalErrorBit) != 0,
                    (stateByte & kExternalErrorBit) != 0};
}

unsigned StateByteOf(const EventState& state) {
  return (state.incoming ? kIncomingBit : 0) | (state.internalError ? kInternalErrorBit : 0) |
         (state.externalError ? kExternalErrorBit : 0);
}

}  // namespace orvo::events
