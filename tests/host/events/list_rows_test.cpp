/*
 * Checks how event rows are put together from the cells a list shows and the entries of the buffer
 * behind it. ListEventRows takes the shown cells, the same rows in the other format and the
 * entries, and joins them by the number in a row's first cell. SetRowDetails then splits the state
 * line off a details text, guided by the state already in the row.
 */
#include "host/events/list_rows.h"

#include <gtest/gtest.h>

namespace orvo::events {
namespace {

// Two rows of a list sorted by number, descending; entry 2 has no short text, so its Text-format
// cell shows the labelled ID.
const ListCells kTextCells = {{u"2", u"08:05:00.000 am", u"06/01/21", u"Event ID:16# 2B10"},
                              {u"1", u"08:00:00.000 am", u"06/01/21", u"Pump P1 started"}};
const ListCells kHexCells = {{u"2", u"08:05:00.000 am", u"06/01/21", u"Event ID:16# 2B10"},
                             {u"1", u"08:00:00.000 am", u"06/01/21", u"Event ID:16# 1A01"}};

// Entries stand in ascending order, so entry 1 comes first here while the lists above begin with
// entry 2. The times "t1" and "t2" differ from the cells on purpose, to show which source a row
// took.
BufferEntries Entries() {
  return BufferEntries{u"2",
                       {{u"t1", u"d1", u"Pump P1 started", u"Pump P1 started\r\nSee the manual.", u"1A01",
                         u"1A01FE01C40100000A3B0000"},
                        {u"t2", u"d2", u"", u"", u"2B10", u"2B10FE0DC4"}},
                       u"",
                       u"ENGLISH"};
}

TEST(ListEventRows, TakesTheCellsOfBothFormatsAndTheEntryOfEachRowsNumber) {
  for (const bool hexShown : {false, true}) {
    SCOPED_TRACE(hexShown ? "Hex shown" : "Text shown");
    // The shown format goes first and the other second, so both calls describe the same two rows.
    const std::vector<EventRow> rows =
        ListEventRows(hexShown ? kHexCells : kTextCells, hexShown ? kTextCells : kHexCells, hexShown, Entries());
    ASSERT_EQ(rows.size(), 2u);
    // Rows keep the list's order: the second row is number 1 and takes its long text from the
    // first entry.
    EXPECT_EQ(rows[1].number, 1);
    EXPECT_EQ(rows[1].time, u"08:00:00.000 am");
    // Only the event column follows the shown format; the short text and labelled ID come out the
    // same either way.
    EXPECT_EQ(rows[1].event, hexShown ? u"Event ID:16# 1A01" : u"Pump P1 started");
    EXPECT_EQ(rows[1].shortText, u"Pump P1 started");
    EXPECT_EQ(rows[1].labelledId, u"Event ID:16# 1A01");
    EXPECT_EQ(rows[1].longText, u"Pump P1 started\r\nSee the manual.");
    EXPECT_EQ(rows[1].count, u"2");
    ASSERT_TRUE(rows[1].state.has_value());
    // State byte 1A: an external error, outgoing.
    EXPECT_TRUE(rows[1].state->externalError);
    EXPECT_FALSE(rows[1].state->incoming);
    // A Text-format cell that shows the labelled ID is an empty short text.
    EXPECT_EQ(rows[0].shortText, u"");
    EXPECT_EQ(rows[0].eventId, u"2B10");
    // A record too short for a state line has none.
    EXPECT_FALSE(rows[0].state.has_value());
  }
}

TEST(ListEventRows, ARowWithoutItsEntryKeepsItsCellsOnly) {
  // With two entries, 7 lies past the end and 0 before the start; neither may be used as an index.
  const ListCells cells = {{u"7", u"x", u"y", u"Lost"}, {u"0", u"", u"", u""}};
  const std::vector<EventRow> rows = ListEventRows(cells, {}, false, Entries());
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].event, u"Lost");
  EXPECT_EQ(rows[0].eventId, u"");
  EXPECT_EQ(rows[0].labelledId, u"");
  EXPECT_EQ(rows[1].hex, u"");
  EXPECT_TRUE(ListEventRows({}, {}, false, Entries()).empty());
}

TEST(SetRowDetails, TheStateLineIsTheLastLineWhenTheRecordHasOne) {
  EventRow row;
  // The flags stay at their defaults although the text names an error: a state being present is
  // what marks the last line as the state line.
  row.state = EventState{};
  SetRowDetails(row, u"Valve V3 fault\r\nSee the manual.\r\nExternal error, Incoming event");
  EXPECT_EQ(row.details, u"Valve V3 fault\r\nSee the manual.\r\nExternal error, Incoming event");
  EXPECT_EQ(row.stateText, u"External error, Incoming event");

  EventRow shortRecord;
  SetRowDetails(shortRecord, u"Record cut\r\nShort");
  EXPECT_EQ(shortRecord.stateText, u"");
}

}  // namespace
}  // namespace orvo::events
