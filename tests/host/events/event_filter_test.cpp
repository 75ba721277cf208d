/*
 * Checks the selection of event rows and the parsers that turn option texts into filter values. A
 * filter joins its conditions with and, then cuts the remaining rows with limit or tail; rows keep
 * their own numbers, so the tests compare lists of numbers. The sample rows are 2, 3, 5 and 7, and
 * row 7 has a cut record and a time that does not read. Moving the rows out must select exactly
 * what copying them selects. The parser tests cover accepted notations as well as the wording of
 * refusals.
 */
#include "host/events/event_filter.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "event_rows_fixture.h"
#include "host/events/moment_range.h"

namespace orvo::events {
namespace {

std::vector<int> Numbers(const FilteredRows& result) {
  std::vector<int> numbers;
  for (const EventRow& row : result.rows) numbers.push_back(row.number);
  return numbers;
}

// A null text leaves that bound unset. A text names a span, not a point: since takes its first
// moment and until its last, so one date given twice covers the whole day. The texts must parse,
// because the results are used without a check.
EventFilter Between(const char* since, const char* until) {
  EventFilter filter;
  if (since) filter.since = ParseMomentRange(since, 0)->first;
  if (until) filter.until = ParseMomentRange(until, 0)->last;
  return filter;
}

TEST(FilterEventRows, KeepsTheRowsEveryConditionHoldsForWithTheirOwnNumbers) {
  const std::vector<EventRow> rows = SampleRows();
  // Builds a filter in which only the given change differs from the defaults, so each case tests
  // one setting or one combination.
  auto with = [](auto change) {
    EventFilter filter;
    change(filter);
    return filter;
  };
  struct Case {
    const char* name;
    EventFilter filter;
    std::vector<int> numbers;
  };
  // In states, the inner lists join with or and the outer list with and. IDs compare as numbers,
  // so 0x1A01 finds both 1a01 and 1A01, and 0x2004302 finds 02004302. Row 7 has no state and meets
  // no state condition.
  const Case cases[] = {
      {"no filter", EventFilter{}, {2, 3, 5, 7}},
      {"grep in the event text, any case", with([](EventFilter& f) { f.grep = u"STÖRUNG"; }), {3}},
      {"grep in the long text", with([](EventFilter& f) { f.grep = u"check THE"; }), {3}},
      {"grep in the labelled ID", with([](EventFilter& f) { f.grep = u"id:16# 0200"; }), {5}},
      {"id, numerically", with([](EventFilter& f) { f.ids = {0x1A01, 0x2004302}; }), {2, 5, 7}},
      {"grep as a regular expression, any case",
       with([](EventFilter& f) { f.pattern = *CGrepPattern::Compile("^(pump|valve) "); }), {2, 3}},
      {"a regular expression in the labelled ID",
       with([](EventFilter& f) { f.pattern = *CGrepPattern::Compile("16# 0+2004302$"); }), {5}},
      {"a regular expression takes the place of the plain text",
       with([](EventFilter& f) {
         // The plain text matches no row, so a result at all shows that the pattern alone was
         // used.
         f.grep = u"nowhere";
         f.pattern = *CGrepPattern::Compile("ventil");
       }),
       {3}},
      {"incoming", with([](EventFilter& f) { f.states = {{StateCondition::Incoming}}; }), {5}},
      {"outgoing", with([](EventFilter& f) { f.states = {{StateCondition::Outgoing}}; }), {2, 3}},
      {"internal and external",
       with([](EventFilter& f) { f.states = {{StateCondition::InternalError}, {StateCondition::ExternalError}}; }),
       {3, 5}},
      {"incoming or external",
       with([](EventFilter& f) { f.states = {{StateCondition::Incoming, StateCondition::ExternalError}}; }),
       {3, 5}},
      {"(outgoing or internal) and external",
       with([](EventFilter& f) {
         // Row 2 is outgoing but not external and fails the second list. Rows 3 and 5 meet both.
         f.states = {{StateCondition::Outgoing, StateCondition::InternalError}, {StateCondition::ExternalError}};
       }),
       {3, 5}},
      {"limit after the others",
       with([](EventFilter& f) {
         // The IDs leave 2, 3 and 7, and the limit keeps the first two. Applied before the IDs it
         // would still have given 2 and 3; the tail case below tells the two orders apart.
         f.ids = {0x1A01, 0x2B10};
         f.limit = 2;
       }),
       {2, 3}},
      {"limit 0", with([](EventFilter& f) { f.limit = 0; }), {}},
      {"tail after the others",
       with([](EventFilter& f) {
         // The IDs leave 2, 3 and 7, whose last two are 3 and 7. A tail taken first would start
         // from 5 and 7 and leave only 7.
         f.ids = {0x1A01, 0x2B10};
         f.tail = 2;
       }),
       {3, 7}},
      {"tail beyond the rows", with([](EventFilter& f) { f.tail = 9; }), {2, 3, 5, 7}},
      {"tail 0", with([](EventFilter& f) { f.tail = 0; }), {}},
  };
  for (const Case& c : cases) EXPECT_EQ(Numbers(FilterEventRows(rows, c.filter, DateTextForm::MonthFirst12Hour)), c.numbers) << c.name;
}

TEST(FilterEventRows, MomentsLeaveOutAndCountRowsWhoseTextsDoNotRead) {
  const std::vector<EventRow> rows = SampleRows();
  const FilteredRows day = FilterEventRows(rows, Between("2009-03-08", "2009-03-08"), DateTextForm::MonthFirst12Hour);
  EXPECT_EQ(Numbers(day), (std::vector<int>{3}));
  // The row left out for its unreadable texts is row 7; rows that are merely outside the range are
  // not counted.
  EXPECT_EQ(day.unreadableMoments, 1u);
  // Row 2 is at 14:05:09.123, one millisecond before the bound, and so falls out.
  const FilteredRows since = FilterEventRows(rows, Between("2009-03-07T14:05:09.124", nullptr), DateTextForm::MonthFirst12Hour);
  EXPECT_EQ(Numbers(since), (std::vector<int>{3, 5}));
  // A bound given to the minute reaches to the end of that minute, which is why row 2, nine
  // seconds into it, stays.
  const FilteredRows until = FilterEventRows(rows, Between(nullptr, "2009-03-07T14:05"), DateTextForm::MonthFirst12Hour);
  EXPECT_EQ(Numbers(until), (std::vector<int>{2}));
  // Read day first, 03/07/09 is the 3rd of July.
  EXPECT_EQ(Numbers(FilterEventRows(rows, Between("2009-07-03", "2009-07-03"), DateTextForm::DayFirst24Hour)),
            (std::vector<int>{2}));
}

TEST(MoveFilteredRows, GivesTheRowsTheCopyGivesAndLeavesTheOthersAsTheyWere) {
  const std::vector<EventRow> sample = SampleRows();
  EventFilter filter;
  filter.states = {{StateCondition::Outgoing}};
  filter.since = ParseMomentRange("2009-03-07", 0)->first;
  const FilteredRows copied = FilterEventRows(sample, filter, DateTextForm::MonthFirst12Hour);
  // Moving empties rows, so the test works on a copy and keeps the sample for comparison.
  std::vector<EventRow> rows = sample;
  const FilteredRows moved = MoveFilteredRows(rows, filter, DateTextForm::MonthFirst12Hour);
  EXPECT_EQ(Numbers(moved), Numbers(copied));
  EXPECT_EQ(moved.unreadableMoments, copied.unreadableMoments);
  ASSERT_EQ(moved.rows.size(), copied.rows.size());
  for (std::size_t i = 0; i < moved.rows.size(); ++i) {
    EXPECT_EQ(moved.rows[i].event, copied.rows[i].event);
    EXPECT_EQ(moved.rows[i].longText, copied.rows[i].longText);
    EXPECT_EQ(moved.rows[i].hex, copied.rows[i].hex);
  }
  // The vector keeps its size and positions; only the contents of the selected rows are taken.
  // Rows that were not selected must still hold their texts.
  ASSERT_EQ(rows.size(), sample.size());
  const std::vector<int> taken = Numbers(moved);
  // Without at least one row taken and one left, the loop below would prove nothing.
  ASSERT_FALSE(taken.empty());
  ASSERT_LT(taken.size(), sample.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (std::find(taken.begin(), taken.end(), sample[i].number) == taken.end()) {
      EXPECT_EQ(rows[i].event, sample[i].event) << sample[i].number;
    }
  }
  filter.limit = 1;
  // Each further run starts from a fresh copy, as the rows moved before are no longer whole.
  std::vector<EventRow> limited = sample;
  EXPECT_EQ(Numbers(MoveFilteredRows(limited, filter, DateTextForm::MonthFirst12Hour)),
            Numbers(FilterEventRows(sample, filter, DateTextForm::MonthFirst12Hour)));
  // The limit is cleared so that tail works alone.
  filter.limit.reset();
  filter.tail = 1;
  std::vector<EventRow> tailed = sample;
  EXPECT_EQ(Numbers(MoveFilteredRows(tailed, filter, DateTextForm::MonthFirst12Hour)),
            Numbers(FilterEventRows(sample, filter, DateTextForm::MonthFirst12Hour)));
}

TEST(ParseEventIds, TakesHexadecimalIdsInAnyNotation) {
  // The prefix 16#, a space after it, lower case and a single digit are all accepted, and leading
  // zeros do not matter: 02004302 is 0x2004302.
  const auto ids = ParseEventIds("4302,16#39c4, 16# 02004302,A");
  ASSERT_TRUE(ids);
  EXPECT_EQ(*ids, (std::vector<std::uint32_t>{0x4302, 0x39C4, 0x2004302, 0xA}));
  // A trailing comma counts as an empty ID and is refused, as is the prefix without digits.
  for (const char* bad : {"", "43g2", "4302,", "123456789", "16#"}) {
    const auto refused = ParseEventIds(bad);
    ASSERT_FALSE(refused) << bad;
    EXPECT_NE(refused.Error().find("--id takes event IDs"), std::string::npos);
  }
}

TEST(FilterEventRows, LeavesOutAndCountsARowDatedOnADayNoMonthHas) {
  std::vector<EventRow> rows = SampleRows();
  // If the day ran on, 31 February would become 3 March and the row would pass the bound. Here it
  // counts as unreadable instead, along with row 7, which gives 2. RowInstant, in contrast, lets
  // such a day run on.
  rows[0].date = u"02/31/09";
  const FilteredRows kept = FilterEventRows(rows, Between("2009-03-01", nullptr), DateTextForm::MonthFirst12Hour);
  EXPECT_EQ(Numbers(kept), (std::vector<int>{3, 5}));
  EXPECT_EQ(kept.unreadableMoments, 2u);
}

TEST(ParseStateConditions, TakesTheFourNamesInAnyCaseAsACommaList) {
  using enum StateCondition;
  struct Case {
    const char* text;
    StateConditions conditions;
  };
  const Case cases[] = {
      {"external", {ExternalError}},
      {"Incoming", {Incoming}},
      {"OUTGOING,internal", {Outgoing, InternalError}},
      {"incoming, External", {Incoming, ExternalError}},
  };
  for (const Case& c : cases) {
    const auto parsed = ParseStateConditions(c.text);
    ASSERT_TRUE(parsed) << c.text;
    EXPECT_EQ(*parsed, c.conditions) << c.text;
  }
  // The message quotes only the unknown name, not the whole list.
  EXPECT_EQ(ParseStateConditions("incoming,red").Error(),
            "--state takes incoming, outgoing, internal or external, not 'red'");
  EXPECT_FALSE(ParseStateConditions("incoming,"));
  EXPECT_FALSE(ParseStateConditions(""));
}

TEST(CGrepPattern, MatchesInUnicodeAnyCaseAndSaysWhatIsWrong) {
  // The dot must match ö as one character, although it takes two bytes in UTF-8, and case must
  // fold beyond ASCII.
  const auto umlaut = CGrepPattern::Compile("st.rung");
  ASSERT_TRUE(umlaut);
  EXPECT_TRUE((*umlaut)->Matches(u"STÖRUNG Ventil"));
  const auto accented = CGrepPattern::Compile("VÁLVULA \\d+");
  ASSERT_TRUE(accented);
  EXPECT_TRUE((*accented)->Matches(u"Fallo de la válvula 12"));
  EXPECT_FALSE((*accented)->Matches(u"Fallo de la válvula doce"));
  // Characters count from 1, so 7 is the place just after the six characters of the pattern, where
  // the parenthesis is missed.
  EXPECT_EQ(CGrepPattern::Compile("valve(").Error(),
            "--regex: 'valve(' is not a regular expression: missing closing parenthesis at character 7");
}

TEST(CGrepPattern, MatchesALongTextWithoutRunningOutOfStack) {
  // A backtracking matcher that recurses once per character ends here with a crash.
  const std::u16string text(4'000'000, u'a');
  const auto pattern = CGrepPattern::Compile("(a|b)+c|valve.*fault");
  ASSERT_TRUE(pattern);
  EXPECT_FALSE((*pattern)->Matches(text));
  // A matcher that gave up at some limit and reported no match would pass the line above but fail
  // here.
  EXPECT_TRUE((*pattern)->Matches(text + u"c"));
}

}  // namespace
}  // namespace orvo::events
