/*
 * Checks the attribute set, two parallel string arrays in which the position of a name selects its
 * value. The tests cover exact lookup, the two ways to treat a missing name, integer conversion,
 * names numbered by row such as Time_7, and the exchange of a set through variants. Most sets come
 * from the helper Set, which attaches both arrays. Row positions computed in one pass are compared
 * with single lookups, both before and after a lookup has been made on the names, and the last
 * test repeats the lookups at full buffer size.
 */
#include "core/attribute_set.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "tests/support/com_arrays.h"

namespace orvo {
namespace {

using platform::Variant;
using Texts = std::vector<std::u16string>;

// Hands both arrays over through Attach, the way a host's answer is taken in further down. The
// lengths are not compared, which lets tests pass fewer values than names, or none.
AttributeSet Set(const Texts& names, const Texts& values) {
  AttributeSet set;
  Variant namesVariant = test::StringArray(names);
  Variant valuesVariant = test::StringArray(values);
  EXPECT_EQ(set.names.Attach(namesVariant), kSafeArrayOk);
  EXPECT_EQ(set.values.Attach(valuesVariant), kSafeArrayOk);
  return set;
}

// Compared as a whole, so a change of wording in the exception fails these tests.
constexpr char16_t kMissingMessage[] = u"GetAttributeValue function: Couldn't find attribute.";

TEST(AttributeSetTest, NamesMatchExactlyAndTheFirstOccurrenceCounts) {
  const AttributeSet set = Set({u"Count", u"Count", u"TimeDiff"}, {u"3", u"7", u"-2"});
  // "Count" stands at positions 0 and 1; position 0 has to win, so the value is "3" and not "7".
  EXPECT_EQ(FindAttribute(u"Count", set.names), 0);
  EXPECT_EQ(GetAttributeValue(u"Count", set.names, set.values, MissingAttribute::ReadsEmpty), u"3");
  EXPECT_EQ(GetAttributeValue(u"TimeDiff", set, MissingAttribute::ReadsEmpty), u"-2");
  // Near misses in case, surrounding spaces and length. The explicit length 9 keeps the null
  // character after the eight letters of "TimeDiff", which a view made from the plain literal
  // would drop.
  const std::u16string_view others[] = {u"count", u"Count ", u" Count", u"Coun", std::u16string_view(u"TimeDiff\0", 9)};
  for (const std::u16string_view other : others) {
    EXPECT_EQ(FindAttribute(other, set.names), -1) << std::string(other.begin(), other.end());
    EXPECT_EQ(GetAttributeValue(other, set, MissingAttribute::ReadsEmpty), u"");
  }
}

TEST(AttributeSetTest, MissingAttributeReadsEmptyUnlessTheCallerInsists) {
  // No array was ever attached to this set, and a lookup still has to answer -1.
  const AttributeSet empty;
  EXPECT_EQ(FindAttribute(u"Count", empty.names), -1);
  EXPECT_EQ(GetAttributeValue(u"Count", empty, MissingAttribute::ReadsEmpty), u"");
  // Written as try and catch because the message is checked too; FAIL reports the case where
  // nothing is thrown.
  try {
    GetAttributeValue(u"Count", empty.names, empty.values, MissingAttribute::Throws);
    FAIL() << "no exception";
  } catch (const CDiagBufferException& e) {
    EXPECT_EQ(e.Message(), kMissingMessage);
  }

  const AttributeSet set = Set({u"Count"}, {u"0"});
  // MissingAttribute::Throws matters only for an absent name: a present attribute is returned as
  // it is, even when its value is "0".
  EXPECT_EQ(GetAttributeValue(u"Count", set, MissingAttribute::Throws), u"0");
  EXPECT_THROW(GetAttributeValue(u"Time_0", set, MissingAttribute::Throws), CDiagBufferException);
}

TEST(AttributeSetTest, TheExceptionHasNoMessageToShow) {
  try {
    GetAttributeValue(u"Count", AttributeSet(), MissingAttribute::Throws);
    FAIL() << "no exception";
  } catch (const CException& e) {
    // Filled beforehand to show that GetErrorMessage empties the text even though it returns
    // false.
    std::u16string shown = u"left over";
    EXPECT_FALSE(e.GetErrorMessage(shown));
    EXPECT_EQ(shown, u"");
    const auto* diag = dynamic_cast<const CDiagBufferException*>(&e);
    ASSERT_NE(diag, nullptr);
    EXPECT_EQ(diag->Message(), kMissingMessage);
  }
}

TEST(AttributeSetTest, NamesBeyondTheValuesReadEmpty) {
  // "D" is at position 3 while the values end at position 2. The name does exist, so reading it
  // gives an empty string under either setting, and Throws does not throw.
  const AttributeSet set = Set({u"A", u"B", u"C", u"D"}, {u"1", u"2", u"3"});
  EXPECT_EQ(GetAttributeValue(u"C", set, MissingAttribute::ReadsEmpty), u"3");
  EXPECT_EQ(GetAttributeValue(u"D", set, MissingAttribute::ReadsEmpty), u"");
  EXPECT_EQ(GetAttributeValue(u"D", set, MissingAttribute::Throws), u"");
}

TEST(AttributeSetTest, IntegerConversionReadsLikeTheCLibrary) {
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  // Leading white space and one sign are skipped, and digits are read up to the first other
  // character: " 12a" gives 12. The sign must touch the digits, so "- 5" gives 0. Numbers out of
  // range stop at the nearest limit, as 2147483648 does at 2147483647.
  const struct {
    std::u16string_view text;
    std::int32_t value;
  } cases[] = {
      {u"25", 25},
      {u"-3", -3},
      {u" 12a", 12},
      {u"a12", 0},
      {u"", 0},
      {u"\t\r\n+8", 8},
      {u"- 5", 0},
      {u"+-5", 0},
      {u"007", 7},
      {u"2147483647", kMax},
      {u"2147483648", kMax},
      {u"99999999999999999999999", kMax},
      {u"-2147483648", kMin},
      {u"-2147483649", kMin},
      {u"-99999999999999999999999", kMin},
  };
  for (const auto& c : cases)
    EXPECT_EQ(AttributeInteger(c.text), c.value) << std::string(c.text.begin(), c.text.end());
}

TEST(AttributeSetTest, NumberedNamesMatchByPrefixAtTheStart) {
  // What follows the prefix is read as an integer, so "EventID_03" gives 3, while "Time_" and
  // "Time_x" give 0. An empty optional means the prefix itself does not match, which is different
  // from row 0.
  const struct {
    std::u16string_view name;
    std::u16string_view prefix;
    std::optional<std::int32_t> row;
  } cases[] = {
      {u"Time_7", u"Time_", 7},
      {u"Time_", u"Time_", 0},
      {u"Time_x", u"Time_", 0},
      {u"EventID_03", u"EventID_", 3},
      {u"Time_99998", u"Time_", 99998},
      {u"xTime_7", u"Time_", std::nullopt},
      {u"time_7", u"Time_", std::nullopt},
      {u"Time7", u"Time_", std::nullopt},
      {u"Tim", u"Time_", std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(NumberedAttributeRow(c.name, c.prefix), c.row) << std::string(c.name.begin(), c.name.end());
}

TEST(AttributeSetTest, ARowIsLookedUpOnlyInItsPlainDecimalName) {
  EXPECT_EQ(NumberedAttributeName(u"Time_", 0), u"Time_0");
  EXPECT_EQ(NumberedAttributeName(u"EventLong_", 99998), u"EventLong_99998");

  // NumberedAttributeRow would read row 3 out of "EventID_03", but a lookup of row 3 asks for
  // "EventID_3", and the set has no such name.
  const AttributeSet set = Set({u"EventID_03", u"EventID_4"}, {u"1A", u"2B"});
  EXPECT_EQ(GetAttributeValue(NumberedAttributeName(u"EventID_", 3), set, MissingAttribute::ReadsEmpty), u"");
  EXPECT_EQ(GetAttributeValue(NumberedAttributeName(u"EventID_", 4), set, MissingAttribute::ReadsEmpty), u"2B");
}

// The one-pass positions, each checked against a lookup of its row's name.
std::vector<std::vector<std::int32_t>> PositionsCheckedByLookup(const AttributeSet& set,
                                                                 const std::vector<std::u16string_view>& prefixes,
                                                                 std::int32_t rows) {
  // Has to come before the lookups below: in a fresh set the positions are then computed before
  // any name has been searched for.
  std::vector<std::vector<std::int32_t>> positions = NumberedAttributePositions(set.names, prefixes, rows);
  // The loop indexes positions by prefix, so a result of another size goes back at once; the
  // calling test then fails on the size.
  if (positions.size() != prefixes.size()) return positions;
  for (std::size_t p = 0; p < prefixes.size(); ++p) {
    EXPECT_EQ(positions[p].size(), static_cast<std::size_t>(rows));
    // The second bound is needed because the EXPECT_EQ above reports a short row list without
    // stopping.
    for (std::int32_t row = 0; row < rows && static_cast<std::size_t>(row) < positions[p].size(); ++row)
      EXPECT_EQ(positions[p][static_cast<std::size_t>(row)],
                FindAttribute(NumberedAttributeName(prefixes[p], row), set.names))
          << "prefix " << p << " row " << row;
  }
  return positions;
}

// The one-pass positions must be exactly what a lookup of each row's name finds: leading zeros,
// signs, rows out of range and later duplicates do not count, and a name that begins with two
// prefixes counts for both.
TEST(AttributeSetTest, NumberedPositionsAreWhatEachLookupFinds) {
  // Only the names take part here, so the values stay empty.
  const AttributeSet set = Set({u"Count", u"Time_1", u"Date_0", u"Time_01", u"Time_+2", u"Time_2", u"Time_1",
                                u"Time_3", u"Time_x", u"Time_", u"Time_Z", u"Time_00", u"Time_0"},
                               {});
  const std::vector<std::u16string_view> prefixes{u"Time_", u"Date_", u"Time_Z"};
  const std::int32_t rows = 3;
  const std::vector<std::vector<std::int32_t>> positions = PositionsCheckedByLookup(set, prefixes, rows);
  ASSERT_EQ(positions.size(), prefixes.size());
  // Time_0 is at 12, since Time_ at 9 and Time_00 at 11 are other names. Time_1 is at 1, before
  // its duplicate at 6. Time_2 is at 5, and Time_+2 at 4 does not count for it. Time_3 lies beyond
  // the three rows.
  EXPECT_EQ(positions[0], (std::vector<std::int32_t>{12, 1, 5}));
}

// Names whose index is already built answer from it, and answer the same.
TEST(AttributeSetTest, NumberedPositionsFromTheBuiltIndexAreWhatEachLookupFinds) {
  const AttributeSet set = Set({u"Count", u"Time_1", u"Date_0", u"Time_01", u"Time_+2", u"Time_2", u"Time_1",
                                u"Time_3", u"Time_x", u"Time_", u"Time_Z", u"Time_00", u"Time_0"},
                               {});
  // This lookup builds the index, so the positions requested next are taken from it.
  ASSERT_EQ(FindAttribute(u"Count", set.names), 0);
  const std::vector<std::u16string_view> prefixes{u"Time_", u"Date_", u"Time_Z", u"Rack_"};
  const std::int32_t rows = 3;
  const std::vector<std::vector<std::int32_t>> positions = PositionsCheckedByLookup(set, prefixes, rows);
  ASSERT_EQ(positions.size(), prefixes.size());
  EXPECT_EQ(positions[0], (std::vector<std::int32_t>{12, 1, 5}));
  // Rows without a name hold -1: Date_0 is at position 2, and rows 1 and 2 have no date.
  EXPECT_EQ(positions[1], (std::vector<std::int32_t>{2, -1, -1}));
}

TEST(AttributeSetTest, SetRequestAndClearReplaceTheWholeSet) {
  AttributeSet set = Set({u"Count", u"Time_0"}, {u"1", u"10:00"});
  // Whatever the set held before, one name with one value remains.
  set.SetRequest(u"Language", u"ENGLISH");
  EXPECT_EQ(set.names.GetCount(), 1);
  EXPECT_EQ(set.values.GetCount(), 1);
  EXPECT_EQ(GetAttributeValue(u"Language", set, MissingAttribute::ReadsEmpty), u"ENGLISH");
  EXPECT_EQ(FindAttribute(u"Count", set.names), -1);

  set.Clear();
  EXPECT_EQ(set.names.GetCount(), 0);
  EXPECT_EQ(set.values.GetCount(), 0);
  // "Language" was found a few lines earlier, so an index that outlived Clear would still answer 0
  // here.
  EXPECT_EQ(FindAttribute(u"Language", set.names), -1);
}

TEST(AttributeSetTest, TheSetTravelsToTheHostAndBackAsVariants) {
  AttributeSet set;
  set.SetRequest(u"Language", u"GERMAN");
  // Looking the name up before the arrays leave makes sure an index exists, which the arrays
  // attached later must replace.
  ASSERT_EQ(GetAttributeValue(u"Language", set, MissingAttribute::ReadsEmpty), u"GERMAN");

  Variant names;
  Variant values;
  set.names.Detach(names);
  set.values.Detach(values);
  EXPECT_EQ(set.names.GetCount(), 0);
  EXPECT_EQ(test::Texts(names), Texts{u"Language"});
  EXPECT_EQ(test::Texts(values), Texts{u"GERMAN"});

  // The host answers in the same variants.
  names = test::StringArray({u"Count", u"Language", u"Count"});
  values = test::StringArray({u"2", u"GERMAN", u"9"});
  ASSERT_EQ(set.names.Attach(names), kSafeArrayOk);
  ASSERT_EQ(set.values.Attach(values), kSafeArrayOk);
  // Attach moves the array out of the variant, so the array has one owner.
  EXPECT_TRUE(names.IsEmpty());
  // The duplicate "Count" at position 2 is passed over, and "Language" has moved from position 0
  // to 1. Answers kept from the earlier arrays would get both wrong.
  EXPECT_EQ(GetAttributeValue(u"Count", set, MissingAttribute::ReadsEmpty), u"2");
  EXPECT_EQ(FindAttribute(u"Language", set.names), 1);
}

// A full buffer of 99,999 entries with six attributes each, answered the way readers ask for it:
// one row's attribute at a time. Duplicates must still resolve to their first occurrence.
TEST(AttributeSetTest, AFullBufferAnswersEveryRowLookup) {
  constexpr std::int32_t kRows = 99999;
  const std::u16string_view prefixes[] = {u"Time_", u"Date_", u"EventShort_", u"EventID_", u"EventLong_", u"EventHex_"};
  Texts names{u"Count"};
  Texts values{u"99999"};
  for (std::int32_t row = 0; row < kRows; ++row) {
    for (const std::u16string_view prefix : prefixes) {
      names.push_back(NumberedAttributeName(prefix, row));
      values.push_back(NumberedAttributeName(u"v", row));
    }
  }
  // Both duplicates come after all rows, so "Count" must still read 99999 and row 5 must still
  // read "v5".
  names.push_back(u"Count");
  values.push_back(u"0");
  names.push_back(NumberedAttributeName(u"EventID_", 5));
  values.push_back(u"late duplicate");
  const AttributeSet set = Set(names, values);
  ASSERT_EQ(set.names.GetCount(), 1 + 6 * kRows + 2);

  EXPECT_EQ(AttributeInteger(GetAttributeValue(u"Count", set, MissingAttribute::ReadsEmpty)), kRows);
  for (std::int32_t row = 0; row < kRows; ++row) {
    const std::u16string expected = NumberedAttributeName(u"v", row);
    ASSERT_EQ(GetAttributeValue(NumberedAttributeName(u"EventID_", row), set, MissingAttribute::ReadsEmpty), expected)
        << row;
    // "Count" takes position 0 and each row takes six, with EventHex_ last among them: row 2 is at
    // 1 + 12 + 5 = 18. ASSERT ends the test at the first wrong row instead of reporting thousands.
    ASSERT_EQ(FindAttribute(NumberedAttributeName(u"EventHex_", row), set.names), 1 + 6 * row + 5) << row;
  }
  // Rows run from 0 to 99998, so this name is one past the last.
  EXPECT_EQ(GetAttributeValue(u"EventID_99999", set, MissingAttribute::ReadsEmpty), u"");
}

}  // namespace
}  // namespace orvo
