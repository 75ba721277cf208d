#include "host/events/event_row_json.h"

#include <gtest/gtest.h>

#include <string>

#include "host/events/event_formats.h"

namespace orvo::events {
namespace {

// Every character class a JSON string treats apart: the two-character escapes, the other
// control characters (\u00XX), DEL (as it is), two- and four-byte UTF-8, a surrogate pair and
// a lone surrogate (U+FFFD, as the platform's conversion makes it).
TEST(AppendRowJson, EscapesEachTextAsTheJsonOutputsOfTheProjectDo) {
  EventRow row;
  row.number = -2;
  row.count = u"99999";
  const char16_t event[] = u"q\" b\\ t\t n\n c\x1f del\x7f e\u00e9 p\U0001F600 x\xD800!";
  row.event.assign(event, sizeof event / sizeof event[0] - 1);
  const char16_t eventId[] = u"\b\f\r\xDC00";
  row.eventId.assign(eventId, sizeof eventId / sizeof eventId[0] - 1);
  row.hex = u"/";
  // A source's name may come from a file name that is not UTF-8; its bad byte reads as U+FFFD.
  row.source = "Line\x01" "A\xff" "B";
  row.state = EventState{true, false, true};
  row.stateText = u"Incoming";
  row.conditionStatus = ConditionStatus::Unpaired;
  EXPECT_EQ(FormatNdjson({row}),
            "{\"source\":\"Line\\u0001A\xEF\xBF\xBD" "B\",\"no\":-2,\"count\":99999,\"time\":\"\",\"date\":\"\","
            "\"event\":\"q\\\" b\\\\ t\\t n\\n c\\u001f del\x7f e\xC3\xA9 p\xF0\x9F\x98\x80 x\xEF\xBF\xBD!\","
            "\"eventId\":\"\\b\\f\\r\xEF\xBF\xBD\",\"incoming\":true,\"internalError\":false,\"externalError\":true,"
            "\"stateText\":\"Incoming\",\"longText\":\"\",\"details\":\"\",\"hex\":\"/\",\"timestamp\":null,"
            "\"conditionKey\":null,\"pairedWith\":null,\"status\":\"unpaired\"}\n");
  // Indented beneath an array's level, the object's own first line left to the caller.
  std::string text(1, '[');
  CLocalZone zone;
  row.source.assign(1, 'A');
  AppendRowJson(text, row, SourceField::Written, JsonLayout::Indented, "  ", zone);
  EXPECT_EQ(text.substr(0, 40), "[{\n    \"source\": \"A\",\n    \"no\": -2,\n    ");
  const std::string tail = "\n    \"status\": \"unpaired\"\n  }";
  EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
}

}  // namespace
}  // namespace orvo::events
