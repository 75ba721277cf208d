/*
 * Checks the totals taken over a list of event rows and their output as text and JSON, including
 * those of an empty list.
 */
#include "host/events/event_stats.h"

#include <gtest/gtest.h>

#include "event_rows_fixture.h"

namespace orvo::events {
namespace {

TEST(EventStats, CountsStatesAndEventIdsMostFrequentFirst) {
  const EventStats stats = CollectEventStats(SampleRows(), DateTextForm::MonthFirst12Hour);
  // 1a01 and 1A01 count as one ID, shown in capitals with the short text of row 2, the first to
  // have it. Of the two IDs that occur once, 02004302 precedes 2B10 although it is the larger
  // number and its row comes later. Row 7 counts as an entry, but its unreadable time does not
  // affect first and last.
  EXPECT_EQ(FormatStatsText(stats),
            "entries: 4\n"
            "first: 2009-03-07T14:05:09.123\n"
            "last: 2009-03-09T00:30:00.000\n"
            "incoming: 1\n"
            "outgoing: 2\n"
            "internal error: 2\n"
            "external error: 2\n"
            "without state: 1\n"
            "events by ID:\n"
            "  2\t1A01\tPump \"A\" started\n"
            "  1\t02004302\t\n"
            "  1\t2B10\tStörung, Ventil\n");
  const std::string json = FormatStatsJson(stats);
  EXPECT_NE(json.find("\"first\": \"2009-03-07T14:05:09.123\""), std::string::npos);
  EXPECT_NE(json.find("\"eventId\": \"1A01\",\n      \"shortText\": \"Pump \\\"A\\\" started\",\n      \"count\": 2"),
            std::string::npos);
}

TEST(EventStats, AnEmptyListHasNoMoments) {
  const EventStats stats = CollectEventStats({}, DateTextForm::DayFirst24Hour);
  EXPECT_EQ(FormatStatsText(stats).substr(0, 30), "entries: 0\nfirst: -\nlast: -\nin");
  EXPECT_NE(FormatStatsJson(stats).find("\"first\": null"), std::string::npos);
}

}  // namespace
}  // namespace orvo::events
