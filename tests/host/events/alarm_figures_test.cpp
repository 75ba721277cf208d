#include "host/events/alarm_figures.h"

#include <gtest/gtest.h>

#include "condition_entries_fixture.h"
#include "host/events/alarm_figures_report.h"

namespace orvo::events {
namespace {

constexpr std::int64_t kTen = 600'000;
constexpr std::int64_t kTenAm = 10 * 3'600'000;

// An external error that comes and goes: state byte 29 incoming, 28 outgoing.
constexpr const char16_t* kFault = u"2970";

// `count` alarms of one event spread over the 10-minute interval that starts `interval` intervals
// after 10:00, one every 30 seconds from its start.
void AddAlarms(std::vector<BufferEntryTexts>& entries, std::int64_t interval, int count, const char16_t* id = kFault) {
  for (int i = 0; i < count; ++i) entries.push_back(Entry(id, Clock(kTenAm + interval * kTen + i * 30'000)));
}

AlarmFigures FiguresOf(std::vector<BufferEntryTexts> entries, const AlarmFigureOptions& options = {}) {
  const std::size_t count = entries.size();
  return CollectAlarmFigures(Paired(std::move(entries)), AllNumbers(count), options);
}

TEST(AlarmFigures, AnIntervalWithMoreThanTenAlarmsCountsAndBeginsAFlood) {
  const struct {
    int alarms;
    double over10Pct;
    std::size_t floods;
  } cases[] = {{10, 0, 0}, {11, 100, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.alarms);
    std::vector<BufferEntryTexts> entries;
    AddAlarms(entries, 0, c.alarms);
    const AlarmFigures figures = FiguresOf(entries);
    EXPECT_EQ(figures.alarms, static_cast<std::size_t>(c.alarms));
    EXPECT_EQ(figures.intervals, 1u);
    EXPECT_EQ(figures.peak10Min, static_cast<std::size_t>(c.alarms));
    EXPECT_EQ(figures.intervalsOver10Pct, c.over10Pct);
    EXPECT_EQ(figures.floods.size(), c.floods);
    EXPECT_EQ(figures.timeInFloodPct, c.over10Pct);
  }
}

TEST(AlarmFigures, AFloodEndsBeforeTheFirstLaterIntervalWithFewerThanFive) {
  const struct {
    const char* name;
    std::vector<int> perInterval;  // alarms in the intervals from 10:00 on
    std::string floods;            // start, end, alarms, peak of each
    double timeInFloodPct;
  } cases[] = {
      {"ends at 4", {11, 4, 12}, "10:00-10:10 11/11 10:20-10:30 12/12 ", 66.667},
      {"goes on at 5", {11, 5, 4}, "10:00-10:20 16/11 ", 66.667},
      {"goes on through 10 and ends at an empty interval", {12, 10, 0, 11}, "10:00-10:20 22/12 10:30-10:40 11/11 ", 75},
      {"lasts to the last interval", {3, 11, 5, 6}, "10:10-10:40 22/11 ", 75},
      {"no interval over 10, no flood", {10, 10, 10}, "", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<BufferEntryTexts> entries;
    for (std::size_t i = 0; i < c.perInterval.size(); ++i) AddAlarms(entries, static_cast<std::int64_t>(i), c.perInterval[i]);
    const AlarmFigures figures = FiguresOf(entries);
    std::string floods;
    for (const AlarmFlood& flood : figures.floods)
      floods += MomentText(flood.start).substr(11, 5) + "-" + MomentText(flood.end).substr(11, 5) + " " +
                std::to_string(flood.alarms) + "/" + std::to_string(flood.peak10Min) + " ";
    EXPECT_EQ(floods, c.floods);
    EXPECT_NEAR(*figures.timeInFloodPct, c.timeInFloodPct, 0.001);
    EXPECT_EQ(figures.intervals, c.perInterval.size());
  }
}

TEST(AlarmFigures, IntervalsAreAlignedToTheClockAndTheSlidingPeakIsNot) {
  const AlarmFigures figures = FiguresOf({Entry(kFault, u"10:09:59.999"), Entry(kFault, u"10:10:00.000"),
                                          Entry(kFault, u"10:19:59.998"), Entry(kFault, u"10:19:59.999")});
  EXPECT_EQ(figures.intervals, 2u);
  EXPECT_EQ(figures.peak10Min, 3u);
  // [10:09:59.999, 10:19:59.999) holds three; the fourth is just outside.
  EXPECT_EQ(figures.peakSliding10Min, 3u);
  const AlarmFigures apart = FiguresOf({Entry(kFault, u"10:00:00.000"), Entry(kFault, u"11:00:00.000")});
  EXPECT_EQ(apart.intervals, 7u);
  EXPECT_EQ(apart.peakSliding10Min, 1u);
  EXPECT_NEAR(*apart.intervalsOver10Pct, 0, 0);
}

TEST(AlarmFigures, AveragesAreTheAlarmsOverTheSpan) {
  const AlarmFigures figures =
      FiguresOf({Entry(kFault, u"10:00:00.000"), Entry(kFault, u"10:05:00.000"), Entry(kFault, u"10:20:00.000")});
  EXPECT_EQ(MomentText(*figures.first), "2024-05-02T10:00:00.000");
  EXPECT_EQ(MomentText(*figures.last), "2024-05-02T10:20:00.000");
  EXPECT_DOUBLE_EQ(*figures.spanMinutes, 20);
  EXPECT_DOUBLE_EQ(*figures.averagePer10Min, 1.5);
  EXPECT_DOUBLE_EQ(*figures.averagePerHour, 9);
  EXPECT_DOUBLE_EQ(*figures.averagePerDay, 216);
  // One moment only: a span of 0 has no averages, but an interval.
  const AlarmFigures one = FiguresOf({Entry(kFault, u"10:00:00.000"), Entry(kFault, u"10:00:00.000")});
  EXPECT_DOUBLE_EQ(*one.spanMinutes, 0);
  EXPECT_FALSE(one.averagePer10Min || one.averagePerHour || one.averagePerDay);
  EXPECT_EQ(one.intervals, 1u);
}

TEST(AlarmFigures, ChatteringIsThreeAlarmsWithinLessThanSixtySeconds) {
  const struct {
    const char16_t* third;
    std::size_t max60s;
    bool chattering;
  } cases[] = {{u"10:00:59.999", 3, true}, {u"10:01:00.000", 2, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.third, c.third + 12));
    const AlarmFigures figures =
        FiguresOf({Entry(kFault, u"10:00:00.000"), Entry(kFault, u"10:00:30.000"), Entry(kFault, c.third),
                   Entry(u"2870", u"10:05:00.000")});
    ASSERT_EQ(figures.top.size(), 1u);
    EXPECT_EQ(figures.top[0].max60s, c.max60s);
    ASSERT_EQ(figures.chattering.size(), c.chattering ? 1u : 0u);
    if (c.chattering) {
      EXPECT_EQ(figures.chattering[0].key.digits, u"2870");
      EXPECT_EQ(figures.chattering[0].alarms, 3u);
    }
  }
}

TEST(AlarmFigures, AlarmsAreIncomingErrorsOrEveryIncomingEntryThatPasses) {
  // 5101 incoming without an error flag (state byte 51), 5920 an external and 6524 an internal
  // error, 2870 outgoing.
  const std::vector<BufferEntryTexts> entries = {Entry(u"5101", u"10:00:00.000"), Entry(u"5920", u"10:00:01.000"),
                                                 Entry(u"2870", u"10:00:02.000"), Entry(u"6524", u"10:00:03.000"),
                                                 Entry(u"5920", u"25:00:00.000")};
  const BufferConditions conditions = Paired(entries);
  EXPECT_EQ(CollectAlarmFigures(conditions, AllNumbers(5), {}).alarms, 2u);
  const AlarmFigures every = CollectAlarmFigures(conditions, AllNumbers(5), {AlarmSelection::Incoming, 1000});
  EXPECT_EQ(every.alarms, 3u);
  // The fifth reads as no moment; it is left out and counted.
  EXPECT_EQ(every.unreadableMoments, 1u);
  EXPECT_EQ(CollectAlarmFigures(conditions, std::vector<int>{1, 3}, {AlarmSelection::Incoming, 1000}).alarms, 1u);
}

TEST(AlarmFigures, FleetingStaleAndStandingIntervalsOfAlarms) {
  const AlarmFigures figures = FiguresOf({
      Entry(u"2970", u"10:00:00.000"), Entry(u"2870", u"10:00:00.999"),                    // 999 ms: fleeting
      Entry(u"A9100003", u"10:00:00.000"), Entry(u"A8100003", u"10:00:01.000"),            // 1000 ms: not
      Entry(u"E9200011", u"10:00:00.000"), Entry(u"E8200011", u"10:00:00.000", u"03.05.24"),  // 24 h: not stale
      Entry(u"C952", u"09:59:59.999"), Entry(u"C852", u"10:00:00.000", u"03.05.24"),       // over 24 h: stale
      Entry(u"5920", u"10:00:00.000"), Entry(u"5820", u"09:00:00.000"),                    // still active
      Entry(u"5101", u"10:00:00.000"), Entry(u"5001", u"10:00:00.100"),                    // no error: no alarm
  });
  std::string fleeting, stale, standing;
  for (const AlarmInterval& i : figures.fleeting)
    fleeting += std::string(i.key.digits.begin(), i.key.digits.end()) + " " + std::to_string(i.incomingNo) + "-" +
                std::to_string(*i.outgoingNo) + " " + std::to_string(i.durationMs) + ";";
  for (const AlarmInterval& i : figures.stale)
    stale += std::string(i.key.digits.begin(), i.key.digits.end()) + " " + std::to_string(i.durationMs) + ";";
  for (const AlarmInterval& i : figures.standing)
    standing += std::string(i.key.digits.begin(), i.key.digits.end()) + " " + std::to_string(i.durationMs) + ";";
  EXPECT_EQ(fleeting, "2870 1-2 999;");
  EXPECT_EQ(stale, "C852 86400001;");
  EXPECT_EQ(standing, "5820 86400000;");
  const std::vector<BufferEntryTexts> entries = {Entry(u"2970", u"10:00:00.000"), Entry(u"2870", u"10:00:00.999")};
  EXPECT_EQ(CollectAlarmFigures(Paired(entries), AllNumbers(entries.size()), {AlarmSelection::Errors, 999}).fleeting.size(),
            0u);
}

TEST(AlarmFigures, TopTenByAlarmsTiesByKeyAsANumber) {
  std::vector<BufferEntryTexts> entries;
  // Twelve sources; the last two have one alarm each and fall off the list.
  const std::vector<std::pair<const char16_t*, int>> sources = {
      {u"2970", 5}, {u"0D00", 3}, {u"A9100003", 3}, {u"2D61", 3}, {u"5920", 2}, {u"6D25", 2},
      {u"7D41", 2}, {u"0900000D", 2}, {u"C952", 2}, {u"D902", 2}, {u"E9200011", 1}, {u"FD00", 1}};
  std::int64_t minute = 0;
  for (const auto& [id, count] : sources)
    for (int i = 0; i < count; ++i) entries.push_back(Entry(id, Clock(kTenAm + 60'000 * minute++)));
  entries.push_back(Entry(u"2870", Clock(kTenAm + 60'000 * minute)));
  const AlarmFigures figures = FiguresOf(entries);
  ASSERT_EQ(figures.alarms, 28u);
  std::string top;
  for (const AlarmSource& source : figures.top)
    top += std::string(source.key.digits.begin(), source.key.digits.end()) + ":" + std::to_string(source.alarms) + " ";
  EXPECT_EQ(top, "2870:5 0D00:3 2D61:3 A9100003:3 5920:2 6D25:2 7D41:2 C952:2 D902:2 0900000D:2 ");
  EXPECT_NEAR(figures.top[0].sharePct, 17.857, 0.001);
  EXPECT_NEAR(*figures.top10SharePct, 92.857, 0.001);
  EXPECT_TRUE(figures.chattering.empty());
}

TEST(FormatAlarmFigures, NoAlarmsLeaveEveryFigureNullAndEveryListEmpty) {
  const AlarmFigures figures = FiguresOf({Entry(u"2870", u"10:00:00.000"), Entry(u"5101", u"10:00:01.000")});
  EXPECT_EQ(FormatAlarmFiguresJson(figures), R"({
  "alarms": 0,
  "first": null,
  "last": null,
  "spanMinutes": null,
  "averagePer10Min": null,
  "averagePerHour": null,
  "averagePerDay": null,
  "intervals": null,
  "peak10Min": null,
  "intervalsOver10Pct": null,
  "peakSliding10Min": null,
  "floods": [],
  "timeInFloodPct": null,
  "chattering": [],
  "fleeting": [],
  "stale": [],
  "standing": [],
  "top": [],
  "top10SharePct": null
}
)");
}

// A short burst: a flood, a chattering single event, one fleeting and one standing interval.
std::vector<BufferEntryTexts> Burst() {
  std::vector<BufferEntryTexts> entries;
  AddAlarms(entries, 0, 11);
  entries.push_back(Entry(u"2870", u"10:05:30.250"));
  for (const char16_t* time : {u"10:20:00.000", u"10:20:10.000", u"10:20:59.999"}) entries.push_back(Entry(u"6D25", time));
  entries.push_back(Entry(u"C952", u"10:12:00.000", u"02.05.24", u"Station \"S1\" lost"));
  entries.push_back(Entry(u"C852", u"10:12:00.400"));
  entries.push_back(Entry(u"5920", u"10:29:00.000"));
  // An earlier outgoing 5820 makes 5920 a condition, still active when the buffer ends at 10:35.
  entries.push_back(Entry(u"5820", u"10:01:00.000"));
  entries.push_back(Entry(u"5101", u"10:35:00.000"));
  return entries;
}

TEST(FormatAlarmFigures, TheJsonGivesTheFiguresOnly) {
  EXPECT_EQ(FormatAlarmFiguresJson(FiguresOf(Burst())), R"({
  "alarms": 16,
  "first": "2024-05-02T10:00:00.000",
  "last": "2024-05-02T10:29:00.000",
  "spanMinutes": 29.0,
  "averagePer10Min": 5.517,
  "averagePerHour": 33.103,
  "averagePerDay": 794.483,
  "intervals": 3,
  "peak10Min": 11,
  "intervalsOver10Pct": 33.333,
  "peakSliding10Min": 11,
  "floods": [
    {
      "start": "2024-05-02T10:00:00.000",
      "end": "2024-05-02T10:10:00.000",
      "alarms": 11,
      "peak10Min": 11
    }
  ],
  "timeInFloodPct": 33.333,
  "chattering": [
    {
      "conditionKey": "6D25",
      "event": "Event 6D25",
      "alarms": 3,
      "max60s": 3
    }
  ],
  "fleeting": [
    {
      "conditionKey": "C852",
      "incomingNo": 16,
      "outgoingNo": 17,
      "durationMs": 400
    }
  ],
  "stale": [],
  "standing": [
    {
      "conditionKey": "5820",
      "incomingNo": 18,
      "durationMs": 360000
    }
  ],
  "top": [
    {
      "conditionKey": "2870",
      "event": "Event 2970",
      "alarms": 11,
      "sharePct": 68.75
    },
    {
      "conditionKey": "6D25",
      "event": "Event 6D25",
      "alarms": 3,
      "sharePct": 18.75
    },
    {
      "conditionKey": "5820",
      "event": "Event 5920",
      "alarms": 1,
      "sharePct": 6.25
    },
    {
      "conditionKey": "C852",
      "event": "Station \"S1\" lost",
      "alarms": 1,
      "sharePct": 6.25
    }
  ],
  "top10SharePct": 100.0
}
)");
}

TEST(FormatAlarmFigures, TheTextSetsEachFigureBesideItsReference) {
  EXPECT_EQ(FormatAlarmFiguresText(FiguresOf(Burst())),
            "Alarms: the incoming entries with an internal or external error. References: ISA-18.2 (IEC 62682), "
            "EEMUA 191.\n"
            "\n"
            "alarms                         16\n"
            "first                          2024-05-02T10:00:00.000\n"
            "last                           2024-05-02T10:29:00.000\n"
            "span in minutes                29\n"
            "average per 10 minutes         5.517                     above    up to 1 very likely acceptable, 2 the most manageable\n"
            "average per hour               33.103                    above    up to 6 very likely acceptable, 12 the most manageable\n"
            "average per day                794.483                   above    up to 150 very likely acceptable, 300 the most manageable\n"
            "10-minute intervals            3\n"
            "peak in one interval           11                        above    at most 10\n"
            "intervals over 10 alarms       33.333 %                  above    under 1 %\n"
            "peak in any 10 minutes         11\n"
            "floods                         1\n"
            "time in flood                  33.333 %                  above    under 1 %\n"
            "chattering                     1                         above    none\n"
            "fleeting (under 1000 ms)       1                         above    none\n"
            "stale (over 24 hours)          0                         within   none\n"
            "standing                       1\n"
            "top ten share                  100 %                     above    a small share, about 1 % to 5 % at most\n"
            "\n"
            "floods:\n"
            "  2024-05-02T10:00:00.000 to 2024-05-02T10:10:00.000  11 alarms, peak 11 in one interval\n"
            "chattering:\n"
            "  6D25  Event 6D25  3 alarms, 3 within 60 s\n"
            "fleeting:\n"
            "  C852  No. 16 to No. 17  400 ms\n"
            "standing:\n"
            "  5820  No. 18  360000 ms\n"
            "top ten:\n"
            "  2870  Event 2970  11 alarms, 68.75 %\n"
            "  6D25  Event 6D25  3 alarms, 18.75 %\n"
            "  5820  Event 5920  1 alarm, 6.25 %\n"
            "  C852  Station \"S1\" lost  1 alarm, 6.25 %\n");
  // Without alarms every figure is "-" and judged by nothing; the counts of lists are 0 and within.
  const std::string none = FormatAlarmFiguresText(FiguresOf({Entry(u"2870", u"10:00:00.000")}));
  EXPECT_NE(none.find("\naverage per 10 minutes         -\n"), std::string::npos) << none;
  EXPECT_NE(none.find("\nchattering                     0                         within   none\n"), std::string::npos);
  EXPECT_EQ(none.find("above"), std::string::npos);
}

}  // namespace
}  // namespace orvo::events
