#include "host/events/entry_identity.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "host/events/merged_rows.h"
#include "host/events/source_stats.h"

namespace orvo::events {
namespace {

EventRow Entry(std::u16string time, std::u16string id, std::string source = "A") {
  EventRow row;
  row.hostDate = u"07.03.09";
  row.hostTime = time;
  row.date = u"07.03.09";
  row.time = time;
  row.eventId = id;
  row.hex = id + u"FE01C40100000A3B0000";
  row.shortText = u"Pump started";
  row.source = std::move(source);
  row.state = ReadEventState(row.hex);
  return row;
}

std::vector<std::u16string> Times(const std::vector<EventRow>& rows) {
  std::vector<std::u16string> times;
  for (const EventRow& row : rows) times.push_back(row.time + u"/" + std::u16string(row.source.begin(), row.source.end()));
  return times;
}

TEST(EntryIdentity, TellsEntriesApartByEveryPartOfTheRule) {
  const EventRow base = Entry(u"10:00:00.000 ", u"1A01");
  const std::string digest = IdentityDigest(base, IdentityScope::WithSource);
  EXPECT_EQ(digest.size(), 32u);
  auto differs = [&](auto change) {
    EventRow other = base;
    change(other);
    return IdentityDigest(other, IdentityScope::WithSource) != digest;
  };
  EXPECT_TRUE(differs([](EventRow& r) { r.source = "B"; }));
  EXPECT_TRUE(differs([](EventRow& r) { r.hostTime = u"10:00:00.001 "; }));
  EXPECT_TRUE(differs([](EventRow& r) { r.hostDate = u"08.03.09"; }));
  EXPECT_TRUE(differs([](EventRow& r) { r.hex += u"00"; }));
  EXPECT_TRUE(differs([](EventRow& r) { r.eventId = u"1A02"; }));
  EXPECT_TRUE(differs([](EventRow& r) { r.shortText = u"Pump stopped"; }));
  EXPECT_TRUE(differs([](EventRow& r) { r.longText = u"x"; }));
  // Parts never run into each other: "ab" + "c" is not "a" + "bc".
  EXPECT_TRUE(differs([](EventRow& r) { r.shortText = u"Pump starte"; r.longText = u"d"; }));
  // What the list shows, and the number, are no part of it; nor the case of hexadecimal digits.
  EXPECT_FALSE(differs([](EventRow& r) { r.time = u"11:00:00.000 "; r.number = 9; r.details = u"d"; }));
  EXPECT_FALSE(differs([](EventRow& r) { r.eventId = u"1a01"; }));
  EXPECT_EQ(IdentityDigest(Entry(u"10:00:00.000 ", u"1A01", "B"), IdentityScope::WithoutSource),
            IdentityDigest(base, IdentityScope::WithoutSource));
}

TEST(EntryIdentity, KeepsAsManyRepeatsAsEachSideHolds) {
  const EventRow a = Entry(u"10:00:00.000 ", u"1A01");
  const EventRow b = Entry(u"10:00:01.000 ", u"1A01");
  // Three of a within one millisecond against two held: the third is beyond.
  const std::vector<EventRow> reading = {a, a, b, a};
  const IdentityCounts held = CountIdentities({a, a}, IdentityScope::WithSource);
  EXPECT_EQ(Times(RowsBeyond(reading, held, IdentityScope::WithSource)),
            (std::vector<std::u16string>{u"10:00:01.000 /A", u"10:00:00.000 /A"}));
  EXPECT_TRUE(RowsBeyond(reading, CountIdentities(reading, IdentityScope::WithSource), IdentityScope::WithSource).empty());
}

TEST(MergeSourcedRows, MergesOldestFirstFiltersEachAsItReadsAndLimitsTheMerged) {
  ::setenv("TZ", "UTC0", 1);
  ::tzset();
  SourcedRows first{"A", {Entry(u"10:00:02.000 ", u"1A01"), Entry(u"10:00:00.000 ", u"1A01")},
                    DateTextForm::DayFirst24Hour};
  SourcedRows second{"B", {Entry(u"10:00:01.000 ", u"2B01", "B"), Entry(u"10:00:00.000 ", u"2B01", "B")},
                     DateTextForm::DayFirst24Hour};
  second.rows[0].hostDate = u"bad";
  EventFilter all;
  EXPECT_EQ(Times(MergeSourcedRows({first, second}, all).rows),
            (std::vector<std::u16string>{u"10:00:00.000 /A", u"10:00:00.000 /B", u"10:00:02.000 /A",
                                         u"10:00:01.000 /B"}));
  EventFilter limited;
  limited.limit = 2;
  limited.ids = {0x1A01};
  EXPECT_EQ(Times(MergeSourcedRows({second, first}, limited).rows),
            (std::vector<std::u16string>{u"10:00:00.000 /A", u"10:00:02.000 /A"}));
}

TEST(CombineEventStats, AddsTheSourcesUp) {
  const EventStats a = CollectEventStats({Entry(u"10:00:02.000 ", u"1A01"), Entry(u"09:00:00.000 ", u"2B01")},
                                         DateTextForm::DayFirst24Hour);
  EventRow incoming = Entry(u"11:00:00.000 ", u"2B01");
  incoming.state = EventState{true, false, false};
  const EventStats b = CollectEventStats({incoming}, DateTextForm::DayFirst24Hour);
  EXPECT_EQ(FormatSourceStatsText({{"A", a}, {"B", b}}),
            "source: A\n  entries: 2\n  first: 2009-03-07T09:00:00.000\n  last: 2009-03-07T10:00:02.000\n"
            "  incoming: 1\n  outgoing: 1\n  internal error: 0\n  external error: 2\n  events by ID:\n"
            "    1\t1A01\tPump started\n    1\t2B01\tPump started\n"
            "source: B\n  entries: 1\n  first: 2009-03-07T11:00:00.000\n  last: 2009-03-07T11:00:00.000\n"
            "  incoming: 1\n  outgoing: 0\n  internal error: 0\n  external error: 0\n  events by ID:\n"
            "    1\t2B01\tPump started\n"
            "overall:\n  entries: 3\n  first: 2009-03-07T09:00:00.000\n  last: 2009-03-07T11:00:00.000\n"
            "  incoming: 2\n  outgoing: 1\n  internal error: 0\n  external error: 2\n  events by ID:\n"
            "    2\t2B01\tPump started\n    1\t1A01\tPump started\n");
}

}  // namespace
}  // namespace orvo::events
