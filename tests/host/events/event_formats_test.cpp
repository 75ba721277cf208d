/*
 * Checks the exact text that the CSV, JSON and TSV writers give for event rows. The tests start
 * from the sample rows and change single fields to reach quoting, escaping and missing values.
 * What a row lacks becomes an empty CSV field or a JSON null, so an unknown state can be told from
 * false.
 */
#include "host/events/event_formats.h"

#include <gtest/gtest.h>

#include "event_rows_fixture.h"

namespace orvo::events {
namespace {

TEST(FormatCsv, QuotesWhereNeededAndEndsEveryRecordWithCrLf) {
  std::vector<EventRow> rows = SampleRows();
  rows[0].stateText = u"Outgoing event";
  // Drops the fourth row, whose cut record has a test of its own.
  rows.resize(3);
  EXPECT_EQ(FormatCsv(rows),
            "no,time,date,event,event_id,state,incoming,internal_error,external_error,timestamp\r\n"
            "2,02:05:09.123 pm,03/07/09,\"Pump \"\"A\"\" started\",1a01,Outgoing event,false,false,false,\r\n"
            "3,11:45:00.500 pm,03/08/09,\"Störung, Ventil\",2B10,,false,true,true,\r\n"
            "5,12:30:00.000 am,03/09/09,Event ID:16# 02004302,02004302,,true,true,true,\r\n");
}

TEST(FormatCsv, LeavesTheStateEmptyForARecordTooShort) {
  const std::vector<EventRow> rows = {SampleRows()[3]};
  // The text after the first CRLF is the record without the header. State, the three flags and the
  // timestamp are all empty, not false.
  EXPECT_EQ(FormatCsv(rows).substr(FormatCsv(rows).find("\r\n") + 2), "7,xx,,Record cut,1A01,,,,,\r\n");
}

TEST(FormatJson, WritesOneObjectPerRowWithNullStateForAShortRecord) {
  std::vector<EventRow> rows = SampleRows();
  rows[1].details = u"Valve fault\r\nCheck the valve.\r\nExternal error, Internal error, Outgoing event";
  rows[1].stateText = u"External error, Internal error, Outgoing event";
  // Its condition as pairing attached it; the short record has none.
  rows[1].conditionKey = u"4C10";
  rows[1].pairedWith = 2;
  rows[1].conditionStatus = ConditionStatus::Closed;
  // One row with every state field and one without any, so both forms appear in one array.
  const std::vector<EventRow> two = {rows[1], rows[3]};
  EXPECT_EQ(FormatJson(two), R"([
  {
    "no": 3,
    "count": 9,
    "time": "11:45:00.500 pm",
    "date": "03/08/09",
    "event": "Störung, Ventil",
    "eventId": "2B10",
    "incoming": false,
    "internalError": true,
    "externalError": true,
    "stateText": "External error, Internal error, Outgoing event",
    "longText": "Valve fault\r\nCheck the valve.",
    "details": "Valve fault\r\nCheck the valve.\r\nExternal error, Internal error, Outgoing event",
    "hex": "4C10000000000000000000BB",
    "timestamp": null,
    "conditionKey": "4C10",
    "pairedWith": 2,
    "status": "closed"
  },
  {
    "no": 7,
    "count": 9,
    "time": "xx",
    "date": "",
    "event": "Record cut",
    "eventId": "1A01",
    "incoming": null,
    "internalError": null,
    "externalError": null,
    "stateText": null,
    "longText": "Short",
    "details": "",
    "hex": "1A01",
    "timestamp": null,
    "conditionKey": null,
    "pairedWith": null,
    "status": null
  }
]
)");
  EXPECT_EQ(FormatJson({}), "[]\n");
  // A single object starts at the left margin, without the indent it has inside the array.
  EXPECT_EQ(FormatJsonObject(rows[3]).substr(0, 13), "{\n  \"no\": 7,\n");
}

TEST(FormatTsv, KeepsEachRowOnOneLineOfFourCells) {
  std::vector<EventRow> rows = {SampleRows()[0]};
  // The space after \x07 ends that escape; without it the compiler would read \x07a as one
  // character, z.
  rows[0].event = u"two\r\nlines\tand \x1b]0;owned\x07 a\\b";
  // CR LF becomes a single \n, other control characters become \x and two digits, and a backslash
  // is doubled so that it cannot be mistaken for the start of an escape.
  EXPECT_EQ(FormatTsv(rows), "2\t02:05:09.123 pm\t03/07/09\ttwo\\nlines\\tand \\x1B]0;owned\\x07 a\\\\b\n");
}

TEST(FormatCsv, PutsAQuoteBeforeACellASpreadsheetWouldTakeForAFormula) {
  std::vector<EventRow> rows = {SampleRows()[0]};
  const struct {
    std::u16string event;
    const char* guarded;
    const char* raw;
  } cases[] = {
      {u"=HYPERLINK(\"x\")", "\"'=HYPERLINK(\"\"x\"\")\"", "\"=HYPERLINK(\"\"x\"\")\""},
      {u"+1", "'+1", "+1"},
      {u"-5 V below", "'-5 V below", "-5 V below"},
      {u"@SUM(A1)", "'@SUM(A1)", "@SUM(A1)"},
      {u"\tpadded", "'\tpadded", "\tpadded"},
      {u"\rline", "\"'\rline\"", "\"\rline\""},
      {u"a=b", "a=b", "a=b"},
      {u" =x", " =x", " =x"},
      {u"", "", ""},
  };
  for (const auto& c : cases) {
    rows[0].event = c.event;
    // The same text in the time cell shows that the guard is not limited to the event.
    rows[0].time = c.event;
    const std::string head = "no,time,date,event,event_id,state,incoming,internal_error,external_error,timestamp\r\n";
    EXPECT_EQ(FormatCsv(rows), head + "2," + c.guarded + ",03/07/09," + c.guarded + ",1a01,,false,false,false,\r\n");
    // Raw cells lose only the apostrophe; CSV quoting still applies.
    EXPECT_EQ(FormatCsv(rows, SourceField::Omitted, CsvCells::Raw),
              head + "2," + c.raw + ",03/07/09," + c.raw + ",1a01,,false,false,false,\r\n");
  }
}

}  // namespace
}  // namespace orvo::events
