/*
 * Takes one-dimensional arrays of texts or variants through creation, element access, resizing,
 * locking, copying and destruction, and uses armed faults to reach the failure paths. Make records
 * the arrays it creates and TearDown destroys them, which also checks that no test leaves one
 * locked, since a locked array refuses destruction. Armed faults live outside the arrays and
 * outlast a call, so they are cleared before that cleanup.
 */
#include "platform/com/safe_array.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "platform/com/safe_array_faults.h"
#include "tests/support/com_arrays.h"

namespace platform {
namespace {

class SafeArrayTest : public ::testing::Test {
 protected:
  void TearDown() override {
    // This must come first: a Destroy fault still armed would make the first destruction below
    // fail and leave its array alive.
    ClearSafeArrayFaults();
    for (SafeArray* array : made) EXPECT_EQ(SafeArrayDestroy(array), S_OK);
  }
  // The fixture owns the array, so a test must not destroy it. If creation fails, a null is
  // recorded, which SafeArrayDestroy accepts.
  SafeArray* Make(VARTYPE type, std::int32_t lowerBound, std::uint32_t count) {
    SafeArray* array = nullptr;
    EXPECT_EQ(SafeArrayCreateVector(type, lowerBound, count, &array), S_OK);
    made.push_back(array);
    return array;
  }
  static std::u16string TextAt(const SafeArray* array, std::int32_t index) {
    // The starting text is not null, so "<null>" comes back only if the read really overwrote it.
    BStr text(u"untouched");
    EXPECT_EQ(SafeArrayGetElement(array, index, &text), S_OK);
    return text.IsNull() ? u"<null>" : text.Str();
  }

  void* data = nullptr;  // what an access gives

 private:
  std::vector<SafeArray*> made;
};

TEST_F(SafeArrayTest, CreatesVectorsOfTextsOrVariantsOnly) {
  const SafeArray* texts = Make(VT_BSTR, 0, 3);
  EXPECT_EQ(texts->ElementType(), VT_BSTR);
  EXPECT_EQ(texts->Count(), 3u);
  EXPECT_EQ(texts->LowerBound(), 0);
  // A new text element is a null text, just as a new variant element below is empty.
  EXPECT_EQ(TextAt(texts, 2), u"<null>");

  const SafeArray* variants = Make(VT_VARIANT, 1, 2);
  Variant element(std::int32_t{3});
  EXPECT_EQ(SafeArrayGetElement(variants, 1, &element), S_OK);
  EXPECT_TRUE(element.IsEmpty());
  EXPECT_EQ(Make(VT_BSTR, 0, 0)->Count(), 0u);

  // A non-null start lets the check below show that a refused creation clears the caller's
  // pointer.
  SafeArray* bad = Make(VT_BSTR, 0, 1);  // still owned by the fixture
  EXPECT_EQ(SafeArrayCreateVector(VT_I4, 0, 1, &bad), E_INVALIDARG);
  EXPECT_EQ(bad, nullptr);
  EXPECT_EQ(SafeArrayCreateVector(VT_BSTR, 0, 1, nullptr), E_POINTER);
}

TEST_F(SafeArrayTest, ElementsAreAddressedFromTheLowerBound) {
  // Three elements from -2 have the indexes -2, -1 and 0, so -3 and 1 lie just outside.
  SafeArray* array = Make(VT_BSTR, -2, 3);
  EXPECT_EQ(SafeArrayPutElement(array, -2, BStr(u"first")), S_OK);
  EXPECT_EQ(SafeArrayPutElement(array, 0, BStr(u"last")), S_OK);
  EXPECT_EQ(TextAt(array, -2), u"first");
  EXPECT_EQ(TextAt(array, -1), u"<null>");
  EXPECT_EQ(TextAt(array, 0), u"last");

  BStr text;
  // The extremes guard the offset arithmetic: the largest index minus -2 is 2147483649, which does
  // not fit in a signed 32-bit number.
  for (const std::int32_t outside : {-3, 1, std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::min()}) {
    EXPECT_EQ(SafeArrayGetElement(array, outside, &text), E_INVALIDARG) << outside;
    EXPECT_EQ(SafeArrayPutElement(array, outside, BStr(u"x")), E_INVALIDARG) << outside;
  }
  // The cast selects the text form of the call, as a bare null would not say which element type is
  // meant.
  EXPECT_EQ(SafeArrayGetElement(array, 0, static_cast<BStr*>(nullptr)), E_INVALIDARG);
  EXPECT_EQ(SafeArrayGetElement(nullptr, 0, &text), E_INVALIDARG);
  EXPECT_EQ(SafeArrayPutElement(nullptr, 0, BStr()), E_INVALIDARG);
}

TEST_F(SafeArrayTest, ElementsAreReadAndStoredOnlyAsTheArraysKind) {
  SafeArray* texts = Make(VT_BSTR, 0, 1);
  SafeArray* variants = Make(VT_VARIANT, 0, 1);
  Variant variant;
  BStr text;
  EXPECT_EQ(SafeArrayGetElement(texts, 0, &variant), E_INVALIDARG);
  // Kinds are not converted, even when the variant holds a text.
  EXPECT_EQ(SafeArrayPutElement(texts, 0, Variant(u"x")), E_INVALIDARG);
  EXPECT_EQ(SafeArrayGetElement(variants, 0, &text), E_INVALIDARG);
  EXPECT_EQ(SafeArrayPutElement(variants, 0, BStr(u"x")), E_INVALIDARG);
}

TEST_F(SafeArrayTest, StoredElementsAreCopies) {
  SafeArray* variants = Make(VT_VARIANT, 0, 1);
  Variant names = orvo::test::StringArray({u"Count"});
  ASSERT_EQ(SafeArrayPutElement(variants, 0, names), S_OK);
  // Changes the source after it was stored; the stored element must still read "Count".
  ASSERT_EQ(SafeArrayPutElement(names.Array(), 0, BStr(u"changed")), S_OK);

  Variant stored;
  ASSERT_EQ(SafeArrayGetElement(variants, 0, &stored), S_OK);
  EXPECT_EQ(orvo::test::Texts(stored), std::vector<std::u16string>{u"Count"});
  EXPECT_NE(stored.Array(), names.Array());

  // Replacing an element releases the one it replaces; reading it out again gives a fresh copy.
  ASSERT_EQ(SafeArrayPutElement(variants, 0, Variant(std::int32_t{5})), S_OK);
  ASSERT_EQ(SafeArrayGetElement(variants, 0, &stored), S_OK);
  EXPECT_EQ(stored.Int(), 5);
}

TEST_F(SafeArrayTest, RedimKeepsTheLeadingElements) {
  SafeArray* array = Make(VT_BSTR, 0, 2);
  SafeArrayPutElement(array, 0, BStr(u"a"));
  SafeArrayPutElement(array, 1, BStr(u"b"));
  // Growing from 2 to 3 keeps both texts and adds a null one at the end; shrinking to 1 then drops
  // the tail.
  ASSERT_EQ(SafeArrayRedim(array, 3), S_OK);
  EXPECT_EQ(array->Count(), 3u);
  EXPECT_EQ(TextAt(array, 1), u"b");
  EXPECT_EQ(TextAt(array, 2), u"<null>");
  ASSERT_EQ(SafeArrayRedim(array, 1), S_OK);
  EXPECT_EQ(array->Count(), 1u);
  EXPECT_EQ(TextAt(array, 0), u"a");
  EXPECT_EQ(SafeArrayRedim(nullptr, 1), E_INVALIDARG);
}

TEST_F(SafeArrayTest, ALockedArrayCannotBeResizedOrDestroyed) {
  SafeArray* array = Make(VT_BSTR, 0, 1);
  ASSERT_EQ(SafeArrayAccessData(array, &data), S_OK);
  // Locks are counted. After two accesses, one unaccess leaves the array locked, so the resize
  // below is still refused.
  ASSERT_EQ(SafeArrayAccessData(array, &data), S_OK);
  EXPECT_EQ(SafeArrayRedim(array, 2), E_UNEXPECTED);
  EXPECT_EQ(SafeArrayDestroy(array), E_UNEXPECTED);
  EXPECT_EQ(SafeArrayUnaccessData(array), S_OK);
  EXPECT_EQ(SafeArrayRedim(array, 2), E_UNEXPECTED);

  SafeArray* copy = nullptr;
  ASSERT_EQ(SafeArrayCopy(array, &copy), S_OK);
  EXPECT_EQ(SafeArrayRedim(copy, 3), S_OK);  // a copy starts unlocked
  EXPECT_EQ(SafeArrayDestroy(copy), S_OK);

  EXPECT_EQ(SafeArrayUnaccessData(array), S_OK);
  // The count is back at zero, so there is no lock left to give up.
  EXPECT_EQ(SafeArrayUnaccessData(array), E_UNEXPECTED);
  EXPECT_EQ(SafeArrayRedim(array, 2), S_OK);
  EXPECT_EQ(SafeArrayAccessData(nullptr, &data), E_INVALIDARG);
  EXPECT_EQ(SafeArrayUnaccessData(nullptr), E_UNEXPECTED);
}

TEST_F(SafeArrayTest, AccessGivesTheElementsInPlaceFromTheLowerBound) {
  SafeArray* texts = Make(VT_BSTR, 3, 2);
  ASSERT_EQ(SafeArrayPutElement(texts, 4, BStr(u"second")), S_OK);
  ASSERT_EQ(SafeArrayAccessData(texts, &data), S_OK);
  // The pointer leads to the first element, so places count from 0 whatever the lower bound: index
  // 4 with bound 3 is text[1].
  const auto* text = static_cast<const BStr*>(data);
  EXPECT_TRUE(text[0].IsNull());
  EXPECT_EQ(text[1].View(), u"second");
  // Without this the array would stay locked and TearDown could not destroy it.
  EXPECT_EQ(SafeArrayUnaccessData(texts), S_OK);

  SafeArray* variants = Make(VT_VARIANT, 0, 1);
  ASSERT_EQ(SafeArrayPutElement(variants, 0, Variant(std::int32_t{7})), S_OK);
  ASSERT_EQ(SafeArrayAccessData(variants, &data), S_OK);
  EXPECT_EQ(static_cast<const Variant*>(data)[0].Int(), 7);
  EXPECT_EQ(SafeArrayUnaccessData(variants), S_OK);

  EXPECT_EQ(SafeArrayAccessData(texts, nullptr), E_INVALIDARG);
  EXPECT_EQ(SafeArrayUnaccessData(texts), E_UNEXPECTED);  // the refused access took no lock
}

TEST_F(SafeArrayTest, CopyIsDeepAndNullStaysNull) {
  SafeArray* array = Make(VT_BSTR, 4, 1);
  SafeArrayPutElement(array, 4, BStr(u"a"));
  SafeArray* copy = nullptr;
  ASSERT_EQ(SafeArrayCopy(array, &copy), S_OK);
  ASSERT_NE(copy, array);
  // The lower bound is copied too, so index 4 addresses the only element in both arrays.
  EXPECT_EQ(copy->LowerBound(), 4);
  SafeArrayPutElement(copy, 4, BStr(u"b"));
  EXPECT_EQ(TextAt(array, 4), u"a");
  EXPECT_EQ(TextAt(copy, 4), u"b");
  // Make did not record this copy, so the test has to destroy it.
  EXPECT_EQ(SafeArrayDestroy(copy), S_OK);

  // Starts from a live pointer to show that copying null writes null; the array itself stays with
  // the fixture.
  copy = array;
  EXPECT_EQ(SafeArrayCopy(nullptr, &copy), S_OK);
  EXPECT_EQ(copy, nullptr);
  EXPECT_EQ(SafeArrayCopy(array, nullptr), E_POINTER);
  EXPECT_EQ(SafeArrayDestroy(nullptr), S_OK);
}

TEST_F(SafeArrayTest, AnArmedFaultStrikesOnceAfterTheGivenSuccesses) {
  SafeArray* array = Make(VT_BSTR, 0, 1);

  // The 1 lets one creation succeed: the second fails, and the third succeeds because the fault is
  // used up.
  FailSafeArrayCall(SafeArrayCall::Create, 1);
  SafeArray* created = Make(VT_BSTR, 0, 1);
  EXPECT_NE(created, nullptr);
  SafeArray* failed = array;
  EXPECT_EQ(SafeArrayCreateVector(VT_BSTR, 0, 1, &failed), E_OUTOFMEMORY);
  EXPECT_EQ(failed, nullptr);
  EXPECT_NE(Make(VT_BSTR, 0, 1), nullptr);

  // Without a number the very next call fails. The array keeps its count of 1, and the same resize
  // then works.
  FailSafeArrayCall(SafeArrayCall::Redim);
  EXPECT_EQ(SafeArrayRedim(array, 5), E_OUTOFMEMORY);
  EXPECT_EQ(array->Count(), 1u);
  EXPECT_EQ(SafeArrayRedim(array, 5), S_OK);

  // Two accesses succeed and take a lock each; the third fails, so exactly two calls to unaccess
  // are due.
  FailSafeArrayCall(SafeArrayCall::Access, 2);
  EXPECT_EQ(SafeArrayAccessData(array, &data), S_OK);
  EXPECT_EQ(SafeArrayAccessData(array, &data), S_OK);
  EXPECT_EQ(SafeArrayAccessData(array, &data), E_UNEXPECTED);
  EXPECT_EQ(SafeArrayUnaccessData(array), S_OK);
  EXPECT_EQ(SafeArrayUnaccessData(array), S_OK);
  EXPECT_EQ(SafeArrayUnaccessData(array), E_UNEXPECTED);  // the failed access took no lock

  // Created without Make because the test destroys it itself; a recorded array would be destroyed
  // a second time in TearDown.
  SafeArray* doomed = nullptr;
  ASSERT_EQ(SafeArrayCreateVector(VT_VARIANT, 0, 1, &doomed), S_OK);
  FailSafeArrayCall(SafeArrayCall::Destroy);
  EXPECT_EQ(SafeArrayDestroy(doomed), E_UNEXPECTED);
  EXPECT_EQ(SafeArrayPutElement(doomed, 0, Variant(std::int32_t{1})), S_OK);  // still alive
  EXPECT_EQ(SafeArrayDestroy(doomed), S_OK);

  // A fault of one kind leaves the others alone, and clearing disarms every fault.
  FailSafeArrayCall(SafeArrayCall::Destroy);
  FailSafeArrayCall(SafeArrayCall::Redim);
  EXPECT_EQ(SafeArrayAccessData(array, &data), S_OK);
  EXPECT_EQ(SafeArrayUnaccessData(array), S_OK);
  ClearSafeArrayFaults();
  // The Redim fault was armed and had not struck yet, so this success shows that clearing removed
  // it.
  EXPECT_EQ(SafeArrayRedim(array, 2), S_OK);
}

}  // namespace
}  // namespace platform
