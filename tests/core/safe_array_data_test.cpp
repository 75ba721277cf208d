/*
 * Checks the containers that hold a platform safe array of texts or of variants: sizing, element
 * access, taking over and handing out arrays, copying and looking up texts. Most tests fill a
 * container through Attach, change it and compare its texts as a plain vector. Platform failures
 * are injected by making the next call of one kind fail, which shows the result code and that the
 * old content survives. The lookup tests compare positions before and after changes, because
 * IndexOf works with an index that must follow the texts.
 */
#include "core/safe_array_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/com/safe_array_faults.h"
#include "tests/support/com_arrays.h"

namespace orvo {
namespace {

using platform::BStr;
using platform::SafeArrayCall;
using platform::Variant;

// Attach takes the array out of the local variant, so the container returned is its only holder. A
// failure is recorded with EXPECT_EQ, since ASSERT_EQ cannot be used in a function that returns a
// value.
CSafeArrayStringData Strings(const std::vector<std::u16string>& texts) {
  CSafeArrayStringData data;
  Variant variant = test::StringArray(texts);
  EXPECT_EQ(data.Attach(variant), kSafeArrayOk);
  return data;
}

// Reads through GetAt, so a null element and an empty one look alike. A pending Access fault would
// be used up here and make an element read as empty.
std::vector<std::u16string> Contents(const CSafeArrayStringData& data) {
  std::vector<std::u16string> texts;
  for (std::int32_t i = 0; i < data.GetCount(); ++i) texts.push_back(data.GetAt(i));
  return texts;
}

using Texts = std::vector<std::u16string>;

class SafeArrayDataTest : public ::testing::Test {
 protected:
  // Faults are kept outside the container, so one that a test did not use up would hit the next
  // test.
  void TearDown() override { platform::ClearSafeArrayFaults(); }
};

TEST_F(SafeArrayDataTest, EmptyContainerReadsNothingAndRefusesStores) {
  CSafeArrayStringData data;
  EXPECT_EQ(data.ElementType(), VT_BSTR);
  EXPECT_EQ(data.GetCount(), 0);
  EXPECT_EQ(data.GetAt(0), u"");
  EXPECT_EQ(data.SetAt(0, u"x"), kSafeArrayNoArray);
  // Releasing or emptying a container that holds no array counts as success, so callers need not
  // ask first.
  EXPECT_EQ(data.Destroy(), kSafeArrayOk);
  EXPECT_EQ(data.Resize(0), kSafeArrayOk);
  EXPECT_EQ(data.GetCount(), 0);
}

TEST_F(SafeArrayDataTest, ResizeCreatesGrowsShrinksAndEmpties) {
  CSafeArrayStringData data;
  ASSERT_EQ(data.Resize(1), kSafeArrayOk);
  EXPECT_EQ(Contents(data), Texts{u""});

  ASSERT_EQ(data.SetAt(0, u"a"), kSafeArrayOk);
  ASSERT_EQ(data.Resize(3), kSafeArrayOk);
  ASSERT_EQ(data.SetAt(2, u"c"), kSafeArrayOk);
  // The parentheses keep the commas inside the braces from splitting the macro's arguments.
  EXPECT_EQ(Contents(data), (Texts{u"a", u"", u"c"}));

  ASSERT_EQ(data.Resize(2), kSafeArrayOk);
  EXPECT_EQ(Contents(data), (Texts{u"a", u""}));

  ASSERT_EQ(data.Resize(0), kSafeArrayOk);
  EXPECT_EQ(data.GetCount(), 0);
  // Size 0 gives the array up altogether, so a store reports that there is no array, not a bad
  // index.
  EXPECT_EQ(data.SetAt(0, u"a"), kSafeArrayNoArray);
}

TEST_F(SafeArrayDataTest, NegativeSizesFailLikeImpossiblePlatformSizes) {
  CSafeArrayStringData data;
  // The code tells which step refused the size: without an array it is the creation, with one, as
  // below, the resizing, and then the text is kept.
  EXPECT_EQ(data.Resize(-1), kSafeArrayCreateFailed);
  EXPECT_EQ(data.GetCount(), 0);
  data = Strings({u"a"});
  EXPECT_EQ(data.Resize(-1), kSafeArrayResizeFailed);
  EXPECT_EQ(Contents(data), Texts{u"a"});
}

TEST_F(SafeArrayDataTest, IndicesOutsideTheArrayReadNullAndStoreNothing) {
  CSafeArrayStringData data = Strings({u"a", u"b"});
  // Reads have no way to report an error, so an index on either side of the range yields an empty
  // text. Only stores tell a bad index.
  EXPECT_EQ(data.GetAt(2), u"");
  EXPECT_EQ(data.GetAt(-1), u"");
  EXPECT_EQ(data.SetAt(2, u"x"), kSafeArrayBadIndex);
  EXPECT_EQ(data.SetAt(-1, u"x"), kSafeArrayBadIndex);
  EXPECT_EQ(Contents(data), (Texts{u"a", u"b"}));
}

TEST_F(SafeArrayDataTest, FailedPlatformCallsReportTheirCodeAndChangeNothing) {
  {
    CSafeArrayStringData data;
    // A fault hits a single call and is then gone, which is why each failure below sets its own.
    platform::FailSafeArrayCall(SafeArrayCall::Create);
    EXPECT_EQ(data.Resize(2), kSafeArrayCreateFailed);
    EXPECT_EQ(data.GetCount(), 0);
  }
  {
    CSafeArrayStringData data = Strings({u"a", u"b"});
    platform::FailSafeArrayCall(SafeArrayCall::Redim);
    EXPECT_EQ(data.Resize(5), kSafeArrayResizeFailed);
    EXPECT_EQ(Contents(data), (Texts{u"a", u"b"}));
  }
  {
    CSafeArrayStringData data = Strings({u"a", u"b"});
    platform::FailSafeArrayCall(SafeArrayCall::Destroy);
    EXPECT_EQ(data.Destroy(), kSafeArrayReleaseFailed);
    // A container that could not release its array must go on holding it, or nobody could release
    // it later.
    EXPECT_EQ(Contents(data), (Texts{u"a", u"b"}));
    platform::FailSafeArrayCall(SafeArrayCall::Destroy);
    // Emptying by Resize releases the array as Destroy does, so it fails with the same code and
    // keeps both elements.
    EXPECT_EQ(data.Resize(0), kSafeArrayReleaseFailed);
    EXPECT_EQ(data.GetCount(), 2);
  }
  {
    CSafeArrayStringData data = Strings({u"a", u"b"});
    platform::FailSafeArrayCall(SafeArrayCall::Access);
    EXPECT_EQ(data.SetAt(1, u"x"), kSafeArrayAccessFailed);
    // The failed store used up the fault, so this read works and shows the old text.
    EXPECT_EQ(data.GetAt(1), u"b");
    platform::FailSafeArrayCall(SafeArrayCall::Access);
    EXPECT_EQ(data.GetAt(0), u"");
    EXPECT_EQ(data.GetAt(0), u"a");
  }
}

TEST_F(SafeArrayDataTest, AttachTakesOverTheArrayAndEmptiesTheVariant) {
  CSafeArrayStringData data = Strings({u"old"});
  Variant reply = test::StringArray({u"x", u"y"});
  ASSERT_EQ(data.Attach(reply), kSafeArrayOk);
  EXPECT_TRUE(reply.IsEmpty());
  EXPECT_EQ(Contents(data), (Texts{u"x", u"y"}));

  // An empty variant is valid input and means no array: the container lets go of what it held.
  Variant nothing;
  ASSERT_EQ(data.Attach(nothing), kSafeArrayOk);
  EXPECT_EQ(data.GetCount(), 0);
}

TEST_F(SafeArrayDataTest, AttachRefusesAnyOtherContent) {
  CSafeArrayStringData data = Strings({u"kept"});
  std::vector<Variant> others;
  others.emplace_back(std::int32_t{5});
  others.emplace_back(u"text");
  // This is an array too, but its elements are variants, so the element type has to match as well.
  others.push_back(test::StringArrayList({{u"a"}}));
  std::int32_t place = 0;
  others.push_back(Variant::ByRef(&place));
  for (Variant& other : others) {
    const VARTYPE before = other.Type();
    EXPECT_EQ(data.Attach(other), kSafeArrayWrongContent) << before;
    // A refusal must leave both sides as they were: the variant keeps its type and the container
    // its text.
    EXPECT_EQ(other.Type(), before);
    EXPECT_EQ(Contents(data), Texts{u"kept"});
  }

  CSafeArrayVariantData lists;
  Variant strings = test::StringArray({u"a"});
  // The check works in the other direction too: a container of variants does not convert an array
  // of texts.
  EXPECT_EQ(lists.Attach(strings), kSafeArrayWrongContent);
  EXPECT_EQ(strings.Type(), VT_ARRAY | VT_BSTR);
}

TEST_F(SafeArrayDataTest, AttachKeepsEverythingWhenTheOldArrayCannotBeReleased) {
  CSafeArrayStringData data = Strings({u"old"});
  Variant reply = test::StringArray({u"new"});
  platform::FailSafeArrayCall(SafeArrayCall::Destroy);
  // The old array has to be released before the new one is taken. Because that fails, the caller's
  // variant still owns the new array and nothing is lost or held twice.
  EXPECT_EQ(data.Attach(reply), kSafeArrayReleaseFailed);
  EXPECT_EQ(Contents(data), Texts{u"old"});
  EXPECT_EQ(test::Texts(reply), Texts{u"new"});
}

TEST_F(SafeArrayDataTest, AttachAddressesElementsFromZeroWhateverTheLowerBound) {
  platform::SafeArray* array = nullptr;
  // The array has two elements with the lower bound 5, so the platform's indices 5 and 6 become 0
  // and 1 in the container. The lookup must shift as well: "second" lies at 6 and is found at 6 -
  // 5 = 1.
  ASSERT_EQ(platform::SafeArrayCreateVector(VT_BSTR, 5, 2, &array), S_OK);
  platform::SafeArrayPutElement(array, 5, BStr(u"first"));
  platform::SafeArrayPutElement(array, 6, BStr(u"second"));
  Variant variant = Variant::FromArray(array);
  CSafeArrayStringData data;
  ASSERT_EQ(data.Attach(variant), kSafeArrayOk);
  EXPECT_EQ(Contents(data), (Texts{u"first", u"second"}));
  EXPECT_EQ(data.IndexOf(u"second"), 1);
  EXPECT_EQ(data.SetAt(1, u"changed"), kSafeArrayOk);
  EXPECT_EQ(data.GetAt(1), u"changed");
}

TEST_F(SafeArrayDataTest, AnEmptyTextIsFoundAtTheFirstNullOrEmptyElement) {
  platform::SafeArray* array = nullptr;
  ASSERT_EQ(platform::SafeArrayCreateVector(VT_BSTR, 0, 3, &array), S_OK);
  platform::SafeArrayPutElement(array, 0, BStr(u"x"));
  platform::SafeArrayPutElement(array, 2, BStr(u""));  // element 1 stays a null text
  Variant variant = Variant::FromArray(array);
  CSafeArrayStringData data;
  ASSERT_EQ(data.Attach(variant), kSafeArrayOk);
  // The null text at 1 counts as empty and comes before the truly empty one at 2.
  EXPECT_EQ(data.IndexOf(u""), 1);
  EXPECT_EQ(data.IndexOf(u"x"), 0);
  EXPECT_EQ(data.IndexOf(u"y"), -1);
}

TEST_F(SafeArrayDataTest, IndexOfFindsTheFirstPositionOfNumberedAndOtherNamesAlike) {
  // Numbered names are filed by number, others hashed; leading zeros, a bare number, numbers too
  // far for their stem's table and stems beyond the few that get tables are hashed.
  Texts texts = {u"Count", u"Time_1", u"Time_0", u"Time_1", u"Time_01", u"Time_", u"7", u"07",
                 u"B_123456789", u"B_1", u"B_123456789", u"C_4000000000", u"Time_0", u""};
  // Twenty stems are more than get tables, so both ways of filing are used. Each name is added
  // twice, which shows that the first position wins: S0_3 lies at 14 and 15 and must be found at
  // 14.
  for (int stem = 0; stem < 20; ++stem) {
    std::string name = "S";  // appended: a literal put before a temporary trips GCC 12's overlap check
    name += std::to_string(stem);
    name += '_';
    texts.push_back(std::u16string(name.begin(), name.end()) + u"3");
    texts.push_back(std::u16string(name.begin(), name.end()) + u"3");
  }
  const CSafeArrayStringData data = Strings(texts);
  Texts probes = texts;
  // These resemble stored names but are absent. Time_00 must not be taken for Time_0, though both
  // numbers are zero.
  for (const std::u16string_view absent : {u"Time_2", u"Time_999", u"B_12345678", u"S19_2", u"S0_2", u"Time_00"})
    probes.emplace_back(absent);
  for (const std::u16string& probe : probes) {
    // A plain linear search gives the expected answer, so the index is measured against the
    // simplest rule.
    const auto first = std::find(texts.begin(), texts.end(), probe);
    const int expected = first == texts.end() ? -1 : static_cast<int>(first - texts.begin());
    EXPECT_EQ(data.IndexOf(probe), expected) << std::string(probe.begin(), probe.end());
  }
}

TEST_F(SafeArrayDataTest, DetachHandsTheArrayOverAndReplacesWhatTheVariantHeld) {
  CSafeArrayStringData data = Strings({u"a", u"b"});
  Variant out = test::StringArray({u"stale"});
  data.Detach(out);
  EXPECT_EQ(data.GetCount(), 0);
  EXPECT_EQ(test::Texts(out), (Texts{u"a", u"b"}));

  // The container is empty by now, so a second Detach hands over nothing and clears the variant.
  data.Detach(out);
  EXPECT_TRUE(out.IsEmpty());
}

TEST_F(SafeArrayDataTest, CopiesAreDeepAndMovesEmptyTheSource) {
  CSafeArrayStringData original = Strings({u"a", u"b"});
  ASSERT_EQ(original.IndexOf(u"b"), 1);

  CSafeArrayStringData copy = original;
  ASSERT_EQ(copy.SetAt(1, u"c"), kSafeArrayOk);
  EXPECT_EQ(Contents(original), (Texts{u"a", u"b"}));
  // The copy must answer from its own texts, not from positions taken over from the original.
  EXPECT_EQ(copy.IndexOf(u"b"), -1);
  EXPECT_EQ(copy.IndexOf(u"c"), 1);

  copy = original;
  EXPECT_EQ(copy.IndexOf(u"c"), -1);
  EXPECT_EQ(copy.IndexOf(u"b"), 1);

  CSafeArrayStringData moved = std::move(original);
  EXPECT_EQ(moved.IndexOf(u"b"), 1);
  EXPECT_EQ(original.GetCount(), 0);  // NOLINT(bugprone-use-after-move): moved-from state is the point
  EXPECT_EQ(original.IndexOf(u"b"), -1);

  copy = std::move(moved);
  // Move assignment must leave the source without texts and without a lookup that still finds
  // them.
  EXPECT_EQ(moved.IndexOf(u"b"), -1);  // NOLINT(bugprone-use-after-move)
  EXPECT_EQ(copy.IndexOf(u"b"), 1);
}

TEST_F(SafeArrayDataTest, IndexOfFindsTheFirstExactMatch) {
  const CSafeArrayStringData data = Strings({u"Count", u"Time_0", u"Count", u"", u"count"});
  EXPECT_EQ(data.IndexOf(u"Count"), 0);
  EXPECT_EQ(data.IndexOf(u"count"), 4);
  EXPECT_EQ(data.IndexOf(u"Count "), -1);
  EXPECT_EQ(data.IndexOf(u"Time_"), -1);
  EXPECT_EQ(data.IndexOf(u""), 3);
  // GetAt gives an empty text for a missing element, but IndexOf must not find one where there is
  // no element.
  EXPECT_EQ(CSafeArrayStringData().IndexOf(u""), -1);
}

TEST_F(SafeArrayDataTest, EveryChangeOfTheTextsRenewsTheIndex) {
  CSafeArrayStringData data = Strings({u"A", u"B", u"C"});
  ASSERT_EQ(data.IndexOf(u"C"), 2);

  ASSERT_EQ(data.SetAt(2, u"A"), kSafeArrayOk);
  EXPECT_EQ(data.IndexOf(u"C"), -1);
  // The texts are now A, B, A. The first match stays at 0 until that element becomes X, and then
  // the answer is 2.
  EXPECT_EQ(data.IndexOf(u"A"), 0);
  ASSERT_EQ(data.SetAt(0, u"X"), kSafeArrayOk);
  EXPECT_EQ(data.IndexOf(u"A"), 2);

  ASSERT_EQ(data.Resize(2), kSafeArrayOk);
  EXPECT_EQ(data.IndexOf(u"A"), -1);
  ASSERT_EQ(data.Resize(3), kSafeArrayOk);
  // Growing from X, B back to three elements adds a null text at 2, not the A that was cut off.
  EXPECT_EQ(data.IndexOf(u""), 2);

  Variant reply = test::StringArray({u"B", u"A"});
  ASSERT_EQ(data.Attach(reply), kSafeArrayOk);
  EXPECT_EQ(data.IndexOf(u"A"), 1);
  EXPECT_EQ(data.IndexOf(u"X"), -1);

  Variant handedOver;
  data.Detach(handedOver);
  EXPECT_EQ(data.IndexOf(u"A"), -1);
  ASSERT_EQ(data.Attach(handedOver), kSafeArrayOk);
  EXPECT_EQ(data.IndexOf(u"A"), 1);

  ASSERT_EQ(data.Destroy(), kSafeArrayOk);
  EXPECT_EQ(data.IndexOf(u"A"), -1);
}

// Names that are not numbered are found by a scan until a numbered lookup builds the index, and
// by the index from then on: both answer alike, and a change makes the index anew.
TEST_F(SafeArrayDataTest, OtherNamesAnswerAlikeBeforeAndAfterTheIndexIsBuilt) {
  CSafeArrayStringData data = Strings({u"Count", u"Time_0", u"TimeDiff", u"Count", u"Time_0", u"Buffer"});
  const auto plainLookups = [&data] {
    return std::vector<int>{data.IndexOf(u"Count"), data.IndexOf(u"TimeDiff"), data.IndexOf(u"Buffer"),
                            data.IndexOf(u"Language")};
  };
  // Count lies at 0 and 3 and is reported at 0; Language is absent.
  const std::vector<int> expected = {0, 2, 5, -1};
  EXPECT_EQ(plainLookups(), expected);
  ASSERT_EQ(data.IndexOf(u"Time_0"), 1);
  EXPECT_EQ(plainLookups(), expected);

  ASSERT_EQ(data.SetAt(0, u"Language"), kSafeArrayOk);
  ASSERT_EQ(data.IndexOf(u"Time_0"), 1);
  // With Language stored over the first Count, the second one at 3 becomes the first match, and
  // Language is found at 0.
  EXPECT_EQ(plainLookups(), (std::vector<int>{3, 2, 5, 0}));
}

TEST_F(SafeArrayDataTest, IndexOfStillFindsWhenTheArrayCannotBeAccessedWhole) {
  const CSafeArrayStringData data = Strings({u"a", u"b"});
  platform::FailSafeArrayCall(SafeArrayCall::Access);
  // A -1 here would wrongly tell the caller that the name is absent, so a failed access to the
  // whole array must not end the lookup.
  EXPECT_EQ(data.IndexOf(u"b"), 1);
  EXPECT_EQ(data.IndexOf(u"a"), 0);
}

TEST_F(SafeArrayDataTest, VariantElementsAreStoredAsPrivateCopies) {
  CSafeArrayVariantData lists;
  EXPECT_EQ(lists.ElementType(), VT_VARIANT);
  ASSERT_EQ(lists.Resize(2), kSafeArrayOk);

  Variant names = test::StringArray({u"Count", u"TimeDiff"});
  ASSERT_EQ(lists.SetAt(0, names), kSafeArrayOk);
  ASSERT_EQ(lists.SetAt(1, u"plain text"), kSafeArrayOk);
  // Changes the source after the store: a container that shared the array would show the new text
  // below.
  platform::SafeArrayPutElement(names.Array(), 0, BStr(u"changed afterwards"));

  CSafeArrayStringData taken;
  ASSERT_EQ(lists.GetStringArrayAt(0, taken), kSafeArrayOk);
  EXPECT_EQ(Contents(taken), (Texts{u"Count", u"TimeDiff"}));
  EXPECT_EQ(lists.GetAt(1), u"plain text");
  // The element is an array, not a text, so reading it as text yields an empty one.
  EXPECT_EQ(lists.GetAt(0), u"");

  // The array taken out is a copy as well, so changing it leaves the stored list alone.
  ASSERT_EQ(taken.SetAt(0, u"mine"), kSafeArrayOk);
  CSafeArrayStringData again;
  ASSERT_EQ(lists.GetStringArrayAt(0, again), kSafeArrayOk);
  EXPECT_EQ(again.GetAt(0), u"Count");

  EXPECT_EQ(lists.SetAt(2, Variant()), kSafeArrayBadIndex);
  platform::FailSafeArrayCall(SafeArrayCall::Access);
  EXPECT_EQ(lists.SetAt(0, Variant()), kSafeArrayAccessFailed);
  ASSERT_EQ(lists.GetStringArrayAt(0, again), kSafeArrayOk);
  EXPECT_EQ(again.GetCount(), 2);
}

TEST_F(SafeArrayDataTest, GetStringArrayAtReportsWhyNothingWasTaken) {
  CSafeArrayStringData out = Strings({u"kept"});
  EXPECT_EQ(CSafeArrayVariantData().GetStringArrayAt(0, out), kSafeArrayNoArray);

  CSafeArrayVariantData lists;
  Variant received = test::StringArrayList({{u"a"}});
  ASSERT_EQ(lists.Attach(received), kSafeArrayOk);
  EXPECT_EQ(lists.GetStringArrayAt(1, out), kSafeArrayBadIndex);
  platform::FailSafeArrayCall(SafeArrayCall::Access);
  EXPECT_EQ(lists.GetStringArrayAt(0, out), kSafeArrayAccessFailed);
  // An earlier failure must not stick: the store works again, and the element is now a number,
  // which cannot be given out as texts.
  ASSERT_EQ(lists.SetAt(0, std::int32_t{4}), kSafeArrayOk);
  EXPECT_EQ(lists.GetStringArrayAt(0, out), kSafeArrayWrongContent);
  EXPECT_EQ(Contents(out), Texts{u"kept"});

  ASSERT_EQ(lists.SetAt(0, Variant()), kSafeArrayOk);
  // An empty element is a success with no texts, so here, unlike in the failures above, the old
  // content of out is replaced.
  EXPECT_EQ(lists.GetStringArrayAt(0, out), kSafeArrayOk);
  EXPECT_EQ(out.GetCount(), 0);
}

}  // namespace
}  // namespace orvo
