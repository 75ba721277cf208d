#include "host/events/source_alarm_figures.h"

#include <gtest/gtest.h>

#include "condition_entries_fixture.h"
#include "host/events/alarm_figures_report.h"
#include "host/events/condition_formats.h"

namespace orvo::events {
namespace {

SourceConditions Source(std::string name, std::vector<BufferEntryTexts> entries,
                        std::vector<std::optional<std::int64_t>> instants = {},
                        const std::vector<ConditionKey>& named = {}) {
  const std::size_t count = entries.size();
  return SourceConditions{std::move(name), Paired(std::move(entries), named), AllNumbers(count), std::move(instants)};
}

std::vector<std::string> TopOf(const AlarmFigures& figures) {
  std::vector<std::string> top;
  for (const AlarmSource& source : figures.top)
    top.push_back(source.source + " " + std::string(source.key.digits.begin(), source.key.digits.end()) + " " +
                  std::to_string(source.alarms));
  return top;
}

TEST(SourceAlarmFigures, AnAlarmsSourceIsItsBuffersSourceWithItsKey) {
  // Three alarms of one event within 60 s, two on one controller and one on another: no
  // chattering, and two sources in the top ten; a third on the second makes it chatter alone.
  const struct {
    std::vector<BufferEntryTexts> second;
    std::vector<std::string> chattering;
    std::vector<std::string> top;
  } cases[] = {
      {{Entry(u"2970", u"10:00:40.000")}, {}, {"line 1 2970 2", "line 2 2970 1"}},
      {{Entry(u"2970", u"10:00:40.000"), Entry(u"2970", u"10:00:41.000"), Entry(u"2970", u"10:00:42.000")},
       {"line 2"},
       {"line 2 2970 3", "line 1 2970 2"}},
      {{Entry(u"2970", u"10:00:40.000"), Entry(u"2970", u"10:00:41.000")}, {}, {"line 1 2970 2", "line 2 2970 2"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.top.front());
    const std::vector<SourceConditions> sources = {
        Source("line 1", {Entry(u"2970", u"10:00:00.000"), Entry(u"2970", u"10:00:20.000")}),
        Source("line 2", c.second)};
    const SourceAlarmFigures figures = CollectSourceAlarmFigures(sources, {});
    std::vector<std::string> chattering;
    for (const AlarmSource& source : figures.overall.chattering) chattering.push_back(source.source);
    EXPECT_EQ(chattering, c.chattering);
    EXPECT_EQ(TopOf(figures.overall), c.top);
    // Each source's own figures name no source.
    ASSERT_EQ(figures.sources.size(), 2u);
    EXPECT_EQ(figures.sources[0].first, "line 1");
    EXPECT_EQ(TopOf(figures.sources[0].second), std::vector<std::string>{" 2970 2"});
  }
}

TEST(SourceAlarmFigures, OverallListsNameTheSourceAndItsOwnNos) {
  // The same fleeting fault on two controllers, at Nos. 1 and 2 of each.
  const std::vector<SourceConditions> sources = {
      Source("line 1", {Entry(u"2970", u"10:00:00.000"), Entry(u"2870", u"10:00:00.500")}),
      Source("line 2", {Entry(u"2970", u"11:00:00.000"), Entry(u"2870", u"11:00:00.250")})};
  const SourceAlarmFigures figures = CollectSourceAlarmFigures(sources, {});
  EXPECT_EQ(figures.overall.alarms, 2u);
  ASSERT_EQ(figures.overall.fleeting.size(), 2u);
  EXPECT_EQ(figures.overall.fleeting[1].source, "line 2");
  EXPECT_EQ(figures.overall.fleeting[1].incomingNo, 1);
  EXPECT_EQ(figures.overall.fleeting[1].outgoingNo, 2);
  EXPECT_EQ(figures.overall.fleeting[1].durationMs, 250);
  const std::string json = FormatSourceAlarmFiguresJson(figures);
  // The overall object's items stand two levels in; each source's, under "sources", deeper.
  EXPECT_NE(json.find("\n      {\n        \"source\": \"line 2\",\n        \"conditionKey\": \"2870\",\n"
                      "        \"incomingNo\": 1,\n        \"outgoingNo\": 2,\n        \"durationMs\": 250\n      }"),
            std::string::npos)
      << json;
  const std::string text = FormatSourceAlarmFiguresText(figures);
  EXPECT_NE(text.find("source: line 1\n  Alarms: "), std::string::npos) << text;
  EXPECT_NE(text.find("\noverall:\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\n    line 2  2870  No. 1 to No. 2  250 ms\n"), std::string::npos) << text;
  EXPECT_EQ(text.find(" \n"), std::string::npos) << "a line ends in a space";
}

TEST(SourceConditions, EachSourceIsPairedOnItsOwnAndIntervalsMergeByInstant) {
  // An incoming fault on one controller and an outgoing one on another never pair: the first
  // stays active (a condition there only because it is named), the second unpaired.
  const std::vector<SourceConditions> sources = {
      Source("line 1", {Entry(u"2970", u"10:00:00.000")}, {5000}, {*ConditionKeyOf(u"2870")}),
      Source("line 2",
             {Entry(u"2870", u"10:00:01.000"), Entry(u"5970", u"10:00:00.000"), Entry(u"5870", u"10:00:03.000")},
             {1000, 5000, 8000})};
  const std::vector<SourcedInterval> merged = MergedIntervals(sources);
  EXPECT_EQ(FormatSourcedConditionsCsv(merged),
            "source,condition_key,event,status,incoming_no,outgoing_no,incoming,outgoing,duration_ms,repeats\r\n"
            "line 2,2870,Event 2870,unpaired,,1,,2024-05-02T10:00:01.000,,0\r\n"
            "line 1,2870,Event 2970,active,1,,2024-05-02T10:00:00.000,,0,0\r\n"
            "line 2,5870,Event 5970,closed,2,3,2024-05-02T10:00:00.000,2024-05-02T10:00:03.000,3000,0\r\n");
  EXPECT_EQ(FormatSourcedConditionsTsv({merged.front()}),
            "line 2\t2870\tEvent 2870\tunpaired\t\t1\t\t2024-05-02T10:00:01.000\t\t0\n");
}

TEST(PairRowConditions, EachRowsTimeReadsInItsOwnForm) {
  // Two readings of one source, one given in English and one in German, on one timeline.
  EventRow incoming;
  incoming.eventId = u"2970";
  incoming.hex = u"297000000000000000000000";
  incoming.hostTime = u"10:00:00.000 am";
  incoming.hostDate = u"05/02/24";
  incoming.hostMonthFirst12Hour = true;
  EventRow outgoing = incoming;
  outgoing.eventId = u"2870";
  outgoing.hex = u"287000000000000000000000";
  outgoing.hostTime = u"10:00:01.500";
  outgoing.hostDate = u"02.05.24";
  outgoing.hostMonthFirst12Hour = false;
  const std::vector<EventRow> rows = {incoming, outgoing};
  const BufferConditions conditions = PairRowConditions(rows, {});
  ASSERT_EQ(conditions.intervals.size(), 1u);
  EXPECT_EQ(conditions.intervals[0].status, ConditionStatus::Closed);
  EXPECT_EQ(conditions.intervals[0].durationMs, 1500);
  EXPECT_EQ(conditions.intervals[0].outgoingNo, 2);
}

}  // namespace
}  // namespace orvo::events
