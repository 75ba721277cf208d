#include "host/archive/archive_timeline.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "platform/text/utf.h"

namespace orvo::archive {
namespace {

// One archived entry as the database hands it over: the instant stored when it was added, which
// need not be the one its host texts read as now, and the host's time of day on 07.03.09.
struct Stored {
  const char* source;
  int place;
  std::optional<std::string> storedInstant;
  std::string hostTime;
  std::string event;
  std::string hostDate = "07.03.09";
};

EntryFieldViews FieldsOf(const Stored& entry) {
  EntryFieldViews fields;
  auto set = [&](std::string_view column, std::string_view value) {
    for (std::size_t c = 0; c < kEntryColumns.size(); ++c)
      if (kEntryColumns[c] == column) fields[c] = value;
  };
  if (entry.storedInstant) set("instant_ms", *entry.storedInstant);
  set("number", "1");
  set("time", entry.hostTime);
  set("date", entry.hostDate);
  set("event", entry.event);
  set("host_time", entry.hostTime);
  set("host_date", entry.hostDate);
  set("host_month_first", "0");
  set("time_diff", "0");
  set("shown_month_first", "0");
  return fields;
}

// What the timeline hands on, one "source event" a row, with the end of a batch after every row;
// and how many rows it had handed on before the last was read.
struct Listed {
  std::vector<std::string> rows;
  std::size_t unreadable = 0;
  std::size_t beforeLast = 0;
};
Listed ListOf(const std::vector<Stored>& entries, const events::EventFilter& filter) {
  Listed listed;
  CArchiveTimeline timeline(filter, [&](std::vector<events::EventRow>& rows) {
    for (const events::EventRow& row : rows) listed.rows.push_back(row.source + " " + platform::ToUtf8(row.event));
    return true;
  });
  for (const Stored& entry : entries) {
    listed.beforeLast = listed.rows.size();
    if (!timeline.Take(entry.source, entry.place, FieldsOf(entry)) || !timeline.EndBatch()) break;
  }
  listed.unreadable = timeline.Finish();
  return listed;
}

// 07.03.09 10:00 UTC in milliseconds since 1970.
constexpr long long kTen = 1236420000000;

TEST(ArchiveTimeline, OrdersByTheInstantReadNowWhereTheStoredOneDisagrees) {
  ::setenv("TZ", "UTC0", 1);
  auto at = [](long long halfHours) { return std::to_string(kTen + halfHours * 1'800'000); };
  const struct {
    const char* name;
    std::vector<Stored> entries;
    std::vector<std::string> listed;
  } cases[] = {
      {"stored apart, one instant now: the source listed first goes first",
       {{"b", 1, at(0), "10:00:00.000 ", "one"},
        {"a", 0, at(1), "10:00:00.000 ", "two"},
        {"b", 1, at(2), "11:00:00.000 ", "three"}},
       {"a two", "b one", "b three"}},
      {"stored as one instant, read apart: the earlier now goes first",
       {{"a", 0, at(0), "10:30:00.000 ", "late"}, {"a", 0, at(0), "10:00:00.000 ", "early"},
        {"a", 0, at(2), "11:00:00.000 ", "last"}},
       {"a early", "a late", "a last"}},
      {"one source added an hour to the west: interleaved by the instants read now",
       {{"a", 0, at(-2), "10:00:00.000 ", "10"},
        {"a", 0, at(0), "11:00:00.000 ", "11"},
        {"b", 1, at(1), "10:30:00.000 ", "10:30"},
        {"a", 0, at(2), "12:00:00.000 ", "12"},
        {"b", 1, at(3), "11:30:00.000 ", "11:30"}},
       {"a 10", "b 10:30", "a 11", "b 11:30", "a 12"}},
      {"the same source listed twice: each copy in its place",
       {{"a", 0, at(0), "10:00:00.000 ", "x"},
        {"b", 1, at(0), "10:00:00.000 ", "y"},
        {"a", 2, at(0), "10:00:00.000 ", "x"}},
       {"a x", "b y", "a x"}},
      {"no instant stored, none read: last, in the order given",
       {{"b", 1, std::nullopt, "25:99:00.000 ", "undated"}, {"a", 0, std::nullopt, "25:99:00.000 ", "undated"}},
       {"a undated", "b undated"}},
  };
  for (const auto& c : cases) EXPECT_EQ(ListOf(c.entries, {}).rows, c.listed) << c.name;
}

TEST(ArchiveTimeline, HandsOnTheRowsThatNoLaterOneCanPrecede) {
  ::setenv("TZ", "UTC0", 1);
  const std::string threeDaysOn = std::to_string(kTen + 72 * 3'600'000LL);
  const Listed listed = ListOf({{"b", 1, std::to_string(kTen), "10:00:00.000 ", "first"},
                                {"a", 0, std::to_string(kTen), "10:00:00.000 ", "second"},
                                {"a", 0, threeDaysOn, "10:00:00.000 ", "later", "10.03.09"},
                                {"b", 1, threeDaysOn, "10:00:00.000 ", "last", "10.03.09"}},
                               {});
  EXPECT_EQ(listed.rows, (std::vector<std::string>{"a second", "b first", "a later", "b last"}));
  EXPECT_EQ(listed.beforeLast, 2u);
}

TEST(ArchiveTimeline, LimitsTheMergedRowsAndStillCountsMomentsThatDoNotRead) {
  ::setenv("TZ", "UTC0", 1);
  const std::string ten = std::to_string(kTen);
  const std::string eleven = std::to_string(kTen + 3'600'000);
  const std::vector<Stored> entries = {{"b", 1, ten, "10:00:00.000 ", "one"},
                                       {"a", 0, eleven, "10:00:00.000 ", "two"},
                                       {"a", 0, eleven, "11:00:00.000 ", "three"},
                                       {"a", 0, std::nullopt, "25:99:00.000 ", "no day", "31.02.09"}};
  events::EventFilter limited;
  limited.limit = 2;
  EXPECT_EQ(ListOf(entries, limited).rows, (std::vector<std::string>{"a two", "b one"}));
  limited.since = 0;
  const Listed sinceTheStart = ListOf(entries, limited);
  EXPECT_EQ(sinceTheStart.rows, (std::vector<std::string>{"a two", "b one"}));
  EXPECT_EQ(sinceTheStart.unreadable, 1u);
}

}  // namespace
}  // namespace orvo::archive
