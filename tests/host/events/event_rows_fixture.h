/*
 * Builds sample event rows directly, without a control or a host, for tests that need a ready
 * list.
 */
#pragma once
#include <vector>

#include "host/events/event_row.h"

namespace orvo::events {

// Four rows as an English control lists them, numbered as in a buffer filtered before.
inline std::vector<EventRow> SampleRows() {
  auto row = [](int number, std::u16string time, std::u16string date, std::u16string shortText,
                std::u16string eventId, std::u16string hex, std::u16string longText) {
    EventRow r;
    r.number = number;
    r.count = std::u16string(u"9");
    r.time = time;
    r.date = date;
    r.shortText = shortText;
    r.labelledId = u"Event ID:16# ";
    r.labelledId += eventId;
    // An empty short text makes the event column fall back to the labelled ID, so the third row
    // shows "Event ID:16# 02004302".
    r.event = shortText.empty() ? r.labelledId : shortText;
    r.eventId = eventId;
    r.hex = hex;
    r.longText = longText;
    r.state = ReadEventState(hex);
    return r;
  };
  // The rows carry the awkward cases: quotes, a comma, a non-ASCII letter, a line break in a long
  // text, an empty short text, and a last row with an unreadable time, no date and a record of two
  // bytes.
  return {
      row(2, u"02:05:09.123 pm", u"03/07/09", u"Pump \"A\" started", u"1a01", u"1001000000000000000000AA", u"Pump started"),
      row(3, u"11:45:00.500 pm", u"03/08/09", u"Störung, Ventil", u"2B10", u"4C10000000000000000000BB", u"Valve fault\r\nCheck the valve."),
      row(5, u"12:30:00.000 am", u"03/09/09", u"", u"02004302", u"4D00430200000000000000000000", u""),
      row(7, u"xx", u"", u"Record cut", u"1A01", u"1A01", u"Short"),
  };
}

}  // namespace orvo::events
