/*
 * Checks how the events of a host's buffer become condition intervals. An event ID gives a key,
 * entries that share a key are walked in order of their moments, and each interval comes out
 * closed, active or unpaired. The pairing tests build a few entries and compare the TSV text of
 * the result, so one string pins down order, numbers, moments and durations together. Later tests
 * hand the same pairing result on to the selection of intervals, to the rows of a list and to the
 * CSV and JSON writers.
 */
#include "host/events/event_conditions.h"

#include <gtest/gtest.h>

#include "condition_entries_fixture.h"
#include "host/events/condition_formats.h"

namespace orvo::events {
namespace {

// The incoming bit is the lowest bit of the first byte: 0x29 is 0010 1001 and becomes 0x28, so
// 2970 and 2870 share one key. An ID whose bit is already clear, such as 16, keeps its digits, and
// letters come out in upper case.
TEST(ConditionKeyOf, ClearsTheIncomingBitOfTheFirstByte) {
  const struct {
    std::u16string id;
    std::u16string key;
  } cases[] = {
      {u"2970", u"2870"}, {u"2870", u"2870"}, {u"a9100003", u"A8100003"}, {u"0B", u"0A"},
      {u"FFFF", u"FEFF"}, {u"6D25", u"6C25"}, {u"16", u"16"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.id.begin(), c.id.end()));
    const std::optional<ConditionKey> key = ConditionKeyOf(c.id);
    ASSERT_TRUE(key.has_value());
    EXPECT_EQ(key->digits, c.key);
  }
  // The value is the key as a number, after the bit is cleared. With eight digits the first byte
  // is the top one, so 0x01000000 is what the ID loses.
  EXPECT_EQ(ConditionKeyOf(u"A9100003")->value, 0xA8100003u);
  // Refused are an empty ID, a single digit, a digit outside hexadecimal, nine digits, and a space
  // between digits, which is not skipped.
  for (const std::u16string bad : {u"", u"9", u"29G0", u"123456789", u"29 0"})
    EXPECT_FALSE(ConditionKeyOf(bad).has_value()) << std::string(bad.begin(), bad.end());
}

TEST(ConditionKeyOf, OrdersKeysAsHexadecimalNumbers) {
  EXPECT_TRUE(*ConditionKeyOf(u"0A00") < *ConditionKeyOf(u"2800"));
  // Text order would put 0000F000 first because of its leading zeros. The values decide instead:
  // 0x0A00 is below 0xF000.
  EXPECT_TRUE(*ConditionKeyOf(u"0A00") < *ConditionKeyOf(u"0000F000"));
  // An order that put shorter keys first would fail here, since F000 has fewer digits but the
  // larger value.
  EXPECT_FALSE(*ConditionKeyOf(u"F000") < *ConditionKeyOf(u"0000A000"));
  // Keys of equal value but different length stay distinct, and the shorter one goes first.
  EXPECT_TRUE(*ConditionKeyOf(u"00A0") < *ConditionKeyOf(u"000000A0"));
  // Both IDs reduce to 2870, so neither is less than the other.
  EXPECT_FALSE(*ConditionKeyOf(u"2870") < *ConditionKeyOf(u"2970"));
}

TEST(ParseConditionKeys, EachIdNamesTheKeyItHas) {
  // The list may hold spaces after a comma, the 16# prefix and lower case. An ID that repeats an
  // earlier key is not dropped, so three IDs give three keys.
  const auto keys = ParseConditionKeys("2970, 16#a9100003,2870");
  ASSERT_TRUE(keys);
  ASSERT_EQ(keys->size(), 3u);
  EXPECT_EQ((*keys)[0].digits, u"2870");
  EXPECT_EQ((*keys)[1].digits, u"A8100003");
  EXPECT_EQ((*keys)[2].digits, u"2870");
  // A wrong digit and a wrong length have their own messages, and each quotes only the ID at
  // fault, not the whole list.
  EXPECT_EQ(ParseConditionKeys("29x0").Error(), "--condition takes event IDs of up to 8 hexadecimal digits, not '29x0'");
  EXPECT_EQ(ParseConditionKeys("2970,7").Error(), "--condition takes event IDs of 2 to 8 hexadecimal digits, not '7'");
}

// Every case pairs one small buffer and compares the intervals, as `conditions` writes them.
TEST(PairConditions, PairsEachConditionInOrderOfMoments) {
  // The columns are key, event text, status, number of the incoming entry, number of the outgoing
  // one, their two moments, duration in milliseconds and repeats. Numbers count buffer positions
  // from 1. The event text is the incoming entry's, or the outgoing one's when unpaired. An active
  // interval leaves the outgoing columns empty but has a duration: 10:00:00.000 to 11:30:00.500 is
  // 5400500.
  const struct {
    const char* name;
    std::vector<BufferEntryTexts> entries;
    std::string intervals;
  } cases[] = {
      {"an outgoing entry closes the interval its incoming one opened",
       {Entry(u"2970", u"10:00:00.000"), Entry(u"2870", u"10:00:05.250")},
       "2870\tEvent 2970\tclosed\t1\t2\t2024-05-02T10:00:00.000\t2024-05-02T10:00:05.250\t5250\t0\n"},
      {"an incoming entry while one is open is a repeat",
       {Entry(u"2970", u"10:00:00.000"), Entry(u"2970", u"10:01:00.000"), Entry(u"2970", u"10:02:00.000"),
        Entry(u"2870", u"10:03:00.000")},
       "2870\tEvent 2970\tclosed\t1\t4\t2024-05-02T10:00:00.000\t2024-05-02T10:03:00.000\t180000\t2\n"},
      {"an outgoing entry with nothing open is unpaired",
       {Entry(u"2870", u"10:00:00.000"), Entry(u"2970", u"10:10:00.000"), Entry(u"2870", u"10:20:00.000"),
        Entry(u"2870", u"10:30:00.000")},
       "2870\tEvent 2870\tunpaired\t\t1\t\t2024-05-02T10:00:00.000\t\t0\n"
       "2870\tEvent 2970\tclosed\t2\t3\t2024-05-02T10:10:00.000\t2024-05-02T10:20:00.000\t600000\t0\n"
       "2870\tEvent 2870\tunpaired\t\t4\t\t2024-05-02T10:30:00.000\t\t0\n"},
      {"one still open at the end is active up to the buffer's last moment, of any entry",
       {Entry(u"2970", u"10:00:00.000"), Entry(u"2870", u"09:00:00.000"), Entry(u"5101", u"11:30:00.500")},
       "2870\tEvent 2870\tunpaired\t\t2\t\t2024-05-02T09:00:00.000\t\t0\n"
       "2870\tEvent 2970\tactive\t1\t\t2024-05-02T10:00:00.000\t\t5400500\t0\n"},
      {"moments order the entries, not the buffer, which holds the newest first",
       {Entry(u"2870", u"10:05:00.000", u"03.05.24"), Entry(u"2970", u"10:00:00.000", u"03.05.24"),
        Entry(u"2870", u"23:59:59.999"), Entry(u"2970", u"23:00:00.000")},
       "2870\tEvent 2970\tclosed\t4\t3\t2024-05-02T23:00:00.000\t2024-05-02T23:59:59.999\t3599999\t0\n"
       "2870\tEvent 2970\tclosed\t2\t1\t2024-05-03T10:00:00.000\t2024-05-03T10:05:00.000\t300000\t0\n"},
      {"entries of one moment go in buffer order: incoming first",
       {Entry(u"2970", u"10:00:00.000"), Entry(u"2870", u"10:00:00.000")},
       "2870\tEvent 2970\tclosed\t1\t2\t2024-05-02T10:00:00.000\t2024-05-02T10:00:00.000\t0\t0\n"},
      {"entries of one moment go in buffer order: outgoing first",
       {Entry(u"2870", u"10:00:00.000"), Entry(u"2970", u"10:00:00.000")},
       "2870\tEvent 2870\tunpaired\t\t1\t\t2024-05-02T10:00:00.000\t\t0\n"
       "2870\tEvent 2970\tactive\t2\t\t2024-05-02T10:00:00.000\t\t0\t0\n"},
      {"conditions pair each on their own; 8-digit IDs too",
       {Entry(u"2970", u"10:00:00.000"), Entry(u"A9100003", u"10:00:01.000"), Entry(u"2870", u"10:00:02.000"),
        Entry(u"A8100003", u"10:00:04.000")},
       "2870\tEvent 2970\tclosed\t1\t3\t2024-05-02T10:00:00.000\t2024-05-02T10:00:02.000\t2000\t0\n"
       "A8100003\tEvent A9100003\tclosed\t2\t4\t2024-05-02T10:00:01.000\t2024-05-02T10:00:04.000\t3000\t0\n"},
      {"a key without an outgoing entry is a single event, whatever its ID says",
       {Entry(u"6D25", u"10:00:00.000"), Entry(u"6D25", u"10:00:01.000"), Entry(u"5101", u"10:00:02.000")},
       ""},
      {"the ID's case does not part a key",
       {Entry(u"a9100003", u"10:00:00.000"), Entry(u"A8100003", u"10:00:01.000")},
       "A8100003\tEvent a9100003\tclosed\t1\t2\t2024-05-02T10:00:00.000\t2024-05-02T10:00:01.000\t1000\t0\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FormatConditionsTsv(Paired(c.entries).intervals), c.intervals);
  }
}

TEST(PairConditions, ANamedKeyIsAConditionWithoutAnyOutgoingEntry) {
  const std::vector<BufferEntryTexts> entries = {Entry(u"6D25", u"10:00:00.000"), Entry(u"6D25", u"10:00:01.000"),
                                                 Entry(u"5101", u"10:00:02.000")};
  // Naming the key makes 6D25 a condition although no 6C25 is in the buffer. The first entry opens
  // it, the second is a repeat, and the 5101 entry at 10:00:02 sets the end of the buffer, hence
  // 2000 ms.
  const BufferConditions conditions = Paired(entries, *ParseConditionKeys("6D25"));
  EXPECT_EQ(FormatConditionsTsv(conditions.intervals),
            "6C25\tEvent 6D25\tactive\t1\t\t2024-05-02T10:00:00.000\t\t2000\t1\n");
  EXPECT_TRUE(conditions.entries[0].condition);
  // 5101 was not named and nothing goes out for its key, so it stays a single event.
  EXPECT_FALSE(conditions.entries[2].condition);
}

TEST(PairConditions, EntriesWithoutStateOrMomentStayOutOfThePairing) {
  BufferEntryTexts shortRecord = Entry(u"2870", u"10:00:01.000");
  // Only the record is cut short; the time still reads. The entry therefore drops out for want of
  // a state and does not add to unreadableMoments.
  shortRecord.hex = u"2870";
  // Either middle entry would close the interval early if it took part. Because both stay out,
  // entry 4 closes it after 3000 ms.
  const BufferConditions conditions =
      Paired({Entry(u"2970", u"10:00:00.000"), shortRecord, Entry(u"2870", u"25:00:00.000"),
              Entry(u"2870", u"10:00:03.000")});
  EXPECT_EQ(FormatConditionsTsv(conditions.intervals),
            "2870\tEvent 2970\tclosed\t1\t4\t2024-05-02T10:00:00.000\t2024-05-02T10:00:03.000\t3000\t0\n");
  EXPECT_FALSE(conditions.entries[1].key.has_value());
  EXPECT_EQ(conditions.unreadableMoments, 1u);
  // An entry with an unreadable moment still has its key and counts as part of the condition, but
  // it cannot be placed in time and so belongs to no interval.
  EXPECT_TRUE(conditions.entries[2].condition);
  EXPECT_FALSE(conditions.entries[2].interval.has_value());
}

TEST(PairConditions, ReadsTheHostsTimesInTheFormOfItsLanguage) {
  // The form of the dates is passed in, not detected: month first, 05/02/24 is 2 May, and 01:00 pm
  // is 13:00.
  const BufferEntries buffer = Buffer({Entry(u"2970", u"01:00:00.000 pm", u"05/02/24"),
                                       Entry(u"2870", u"01:30:00.000 pm", u"05/02/24")});
  EXPECT_EQ(FormatConditionsTsv(PairConditions(buffer, DateTextForm::MonthFirst12Hour, {}).intervals),
            "2870\tEvent 2970\tclosed\t1\t2\t2024-05-02T13:00:00.000\t2024-05-02T13:30:00.000\t1800000\t0\n");
}

TEST(ReportedIntervals, AnIntervalPassesWithItsOpeningEntry) {
  const BufferConditions conditions =
      Paired({Entry(u"2970", u"10:00:00.000"), Entry(u"2870", u"10:00:05.000"), Entry(u"2870", u"10:00:06.000"),
              Entry(u"A9100003", u"10:00:07.000"), Entry(u"A8100003", u"10:00:08.000")});
  // The passing numbers are those of entries. A closed interval is judged by its incoming entry
  // alone, so 2 and 5, which only close, select nothing. The unpaired interval has no incoming
  // entry and goes by its outgoing one, 3. Numbers outside the buffer, 99 and -1, are ignored.
  const struct {
    std::vector<int> passing;
    std::string intervals;
  } cases[] = {
      {{1}, "2870\tEvent 2970\tclosed\t1\t2\t2024-05-02T10:00:00.000\t2024-05-02T10:00:05.000\t5000\t0\n"},
      {{2, 5}, ""},
      {{3, 4, 99, -1},
       "2870\tEvent 2870\tunpaired\t\t3\t\t2024-05-02T10:00:06.000\t\t0\n"
       "A8100003\tEvent A9100003\tclosed\t4\t5\t2024-05-02T10:00:07.000\t2024-05-02T10:00:08.000\t1000\t0\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatConditionsTsv(ReportedIntervals(conditions, c.passing)), c.intervals);
}

TEST(AttachConditions, GivesEachRowItsKeyPartnerAndStatus) {
  // By moments, entry 2 opens, 3 repeats, 1 closes and 5 finds nothing open. Entries 4 and 6 have
  // no outgoing counterpart.
  const BufferConditions conditions =
      Paired({Entry(u"2870", u"10:00:05.000"), Entry(u"2970", u"10:00:00.000"), Entry(u"2970", u"10:00:01.000"),
              Entry(u"6D25", u"10:00:02.000"), Entry(u"2870", u"10:00:06.000"), Entry(u"A9100003", u"10:00:07.000")});
  std::vector<EventRow> rows(7);
  // The rows are numbered 7 down to 1, so matching by position instead of by number would give
  // wrong results.
  for (std::size_t i = 0; i < rows.size(); ++i) rows[i].number = static_cast<int>(rows.size() - i);
  AttachConditions(rows, conditions);
  const struct {
    int number;
    std::u16string key;
    std::optional<int> pairedWith;
    std::optional<ConditionStatus> status;
  } expected[] = {
      {7, u"", std::nullopt, std::nullopt},  // beyond the buffer
      {6, u"A8100003", std::nullopt, std::nullopt},  // a single event: nothing goes out
      {5, u"2870", std::nullopt, ConditionStatus::Unpaired},
      {4, u"6C25", std::nullopt, std::nullopt},
      {3, u"2870", 1, ConditionStatus::Closed},  // a repeat: its partner closed its interval
      {2, u"2870", 1, ConditionStatus::Closed},
      {1, u"2870", 2, ConditionStatus::Closed},
  };
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(rows[i].number);
    EXPECT_EQ(rows[i].number, expected[i].number);
    EXPECT_EQ(rows[i].conditionKey, expected[i].key);
    EXPECT_EQ(rows[i].pairedWith, expected[i].pairedWith);
    EXPECT_EQ(rows[i].conditionStatus, expected[i].status);
  }
}

TEST(FormatConditions, CsvAndJsonWriteTheSameFieldsWithNulls) {
  const BufferConditions conditions =
      Paired({Entry(u"2870", u"10:00:00.000", u"02.05.24", u"Station, \"B\" lost"), Entry(u"2970", u"10:00:01.000"),
              Entry(u"5101", u"10:00:02.000")});
  // A missing value is an empty CSV field. The text with a comma and quotes is quoted, with its
  // inner quotes doubled.
  EXPECT_EQ(FormatConditionsCsv(conditions.intervals),
            "condition_key,event,status,incoming_no,outgoing_no,incoming,outgoing,duration_ms,repeats\r\n"
            "2870,\"Station, \"\"B\"\" lost\",unpaired,,1,,2024-05-02T10:00:00.000,,0\r\n"
            "2870,Event 2970,active,2,,2024-05-02T10:00:01.000,,1000,0\r\n");
  // An unpaired interval shows the nulls: no incoming number, no incoming moment and so no
  // duration.
  EXPECT_EQ(FormatConditionsJson({conditions.intervals[0]}), R"([
  {
    "conditionKey": "2870",
    "event": "Station, \"B\" lost",
    "status": "unpaired",
    "incomingNo": null,
    "outgoingNo": 1,
    "incoming": null,
    "outgoing": "2024-05-02T10:00:00.000",
    "durationMs": null,
    "repeats": 0
  }
]
)");
  // With no intervals, JSON is an empty array while CSV still has its header record.
  EXPECT_EQ(FormatConditionsJson({}), "[]\n");
  EXPECT_EQ(FormatConditionsCsv({}), "condition_key,event,status,incoming_no,outgoing_no,incoming,outgoing,duration_ms,repeats\r\n");
}

}  // namespace
}  // namespace orvo::events
