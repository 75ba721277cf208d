/*
 * Checks the two ways of ordering event rows: CompareEventRecords on a pair of records and
 * EventOrderKeys, which gives a whole list integer keys. Both are held to the same kind of table,
 * so a sort by keys must order and tie the rows as the direct comparison does. Column 0 sorts by
 * number and column 3 by ID or text, depending on the format.
 */
#include "presentation/rules/event_sort.h"

#include <gtest/gtest.h>

#include <vector>

namespace orvo {
namespace {

// Reduces a result to -1, 0 or 1, as the tests rely on the sign of a comparison and not on its
// size.
int Sign(int value) { return (value > 0) - (value < 0); }

struct Comparison {
  const char* name;
  // A record is written as number, ID and event text.
  EventItemRecord a;
  EventItemRecord b;
  int column;
  bool hexFormat;
  int expectedSign;
};

TEST(CompareEventRecords, OrdersByTheClickedColumnsKey) {
  // U+1F600 is stored as the units D83D DE00, so U+FF21 sorts after it although its code point is
  // lower. The explicit length 4 keeps the embedded zero in the string; a plain literal would end
  // at it.
  const Comparison cases[] = {
      {"numbers compare numerically", {u"9", u"", u"b"}, {u"10", u"", u"a"}, 0, false, -1},
      {"and the other way round", {u"10", u"", u"a"}, {u"9", u"", u"b"}, 0, false, 1},
      {"equal numbers", {u"5", u"A", u""}, {u"5", u"B", u""}, 0, true, 0},
      {"no digits reads as 0", {u"x", u"", u""}, {u"0", u"", u""}, 0, false, 0},
      {"Text format compares the event texts", {u"1", u"B", u"a"}, {u"2", u"A", u"b"}, 3, false,
       -1},
      {"Hex format compares the IDs", {u"1", u"B", u"a"}, {u"2", u"A", u"b"}, 3, true, 1},
      {"upper case before lower case", {u"1", u"", u"alpha"}, {u"2", u"", u"Beta"}, 3, false, 1},
      {"an empty text first", {u"1", u"16# 4302", u""}, {u"2", u"", u"A"}, 3, false, -1},
      {"code units, not code points", {u"1", u"", u"\uFF21"}, {u"2", u"", u"\U0001F600"}, 3,
       false, 1},
      {"a text ends at its first zero", {u"1", u"", std::u16string(u"ab\0c", 4)},
       {u"2", u"", u"ab"}, 3, false, 0},
      {"Time does not sort", {u"1", u"A", u"A"}, {u"2", u"B", u"B"}, 1, false, 0},
      {"Date does not sort", {u"1", u"A", u"A"}, {u"2", u"B", u"B"}, 2, true, 0},
  };
  for (const Comparison& c : cases) {
    EXPECT_EQ(Sign(CompareEventRecords(&c.a, &c.b, c.column, c.hexFormat)), c.expectedSign)
        << c.name;
  }
}

TEST(CompareEventRecords, TreatsARowWithoutARecordAsEqual) {
  const EventItemRecord record{u"1", u"16# 4302", u"Stop"};
  for (const int column : {0, 3}) {
    EXPECT_EQ(CompareEventRecords(&record, nullptr, column, false), 0);
    EXPECT_EQ(CompareEventRecords(nullptr, &record, column, true), 0);
  }
}

// Every case of the comparison table, keyed as a sort keys them: two records' keys must compare
// exactly as the records do.
TEST(EventOrderKeys, CompareAsTheRecordsDo) {
  const Comparison cases[] = {
      {"numbers", {u"9", u"", u"b"}, {u"10", u"", u"a"}, 0, false, -1},
      {"equal numbers share a rank", {u"5", u"A", u""}, {u"5", u"B", u""}, 0, true, 0},
      {"no digits reads as 0", {u"x", u"", u""}, {u"0", u"", u""}, 0, false, 0},
      {"event texts", {u"1", u"B", u"a"}, {u"2", u"A", u"b"}, 3, false, -1},
      {"IDs in Hex format", {u"1", u"B", u"a"}, {u"2", u"A", u"b"}, 3, true, 1},
      {"upper case first", {u"1", u"", u"alpha"}, {u"2", u"", u"Beta"}, 3, false, 1},
      {"an empty text first", {u"1", u"16# 4302", u""}, {u"2", u"", u"A"}, 3, false, -1},
      {"code units", {u"1", u"", u"\uFF21"}, {u"2", u"", u"\U0001F600"}, 3, false, 1},
      {"a text ends at its first zero", {u"1", u"", std::u16string(u"ab\0c", 4)}, {u"2", u"", u"ab"}, 3, false, 0},
      {"a prefix first", {u"1", u"", u"ab"}, {u"2", u"", u"abc"}, 3, false, -1},
  };
  for (const Comparison& c : cases) {
    // A third record between or beside them must not disturb their order.
    const std::vector<EventItemRecord> records{c.b, {u"7", u"16# 7", u"aa"}, c.a};
    // The keys follow the order of the input, so keys[2] belongs to c.a and keys[0] to c.b. With
    // c.a placed last, keys that merely numbered the rows would fail the cases that expect a tie
    // or c.a first.
    const std::vector<int> keys = EventOrderKeys(records, static_cast<EventSortColumn>(c.column), c.hexFormat);
    ASSERT_EQ(keys.size(), records.size());
    EXPECT_EQ((keys[2] > keys[0]) - (keys[2] < keys[0]), c.expectedSign) << c.name;
  }
}

}  // namespace
}  // namespace orvo
