/*
 * Checks a variant as an owning value: the kind it reports, what reading it as another kind gives,
 * and what becomes of its array or interface reference when it is copied, moved, cleared or
 * detached. A copy owns a separate array or one more reference, while a move hands on the one
 * already held. Arrays are followed by pointer and contents, interfaces by the counts kept in
 * CCountedUnknown.
 */
#include "platform/com/variant.h"

#include <gtest/gtest.h>

#include <utility>

#include "platform/com/safe_array.h"
#include "tests/support/com_arrays.h"
#include "tests/support/counted_unknown.h"

namespace platform {
namespace {

using orvo::test::CCountedUnknown;
using orvo::test::StringArray;
using orvo::test::StringArrayList;
using orvo::test::Texts;
using TextList = std::vector<std::u16string>;

TEST(VariantTest, EachKindReportsItsTypeAndReadsOnlyAsItself) {
  std::int32_t place = 0;
  // Lives outside the block, so the variants that refer to it are gone before Balanced is checked.
  CCountedUnknown object;
  {
    const Variant empty;
    const Variant number(std::int32_t{-7});
    const Variant text(u"Count");
    const Variant nullText{BStr()};
    const Variant reference = Variant::ByRef(&place);
    const Variant unknown{ComPtr<IUnknown>(&object)};
    const Variant strings = StringArray({u"a"});
    const Variant lists = StringArrayList({{u"a"}});

    EXPECT_EQ(empty.Type(), VT_EMPTY);
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_EQ(number.Type(), VT_I4);
    EXPECT_EQ(number.Int(), -7);
    EXPECT_EQ(text.Type(), VT_BSTR);
    EXPECT_EQ(text.Str(), BStr(u"Count"));
    EXPECT_EQ(nullText.Type(), VT_BSTR);
    EXPECT_TRUE(nullText.Str().IsNull());
    EXPECT_EQ(reference.Type(), VT_BYREF | VT_I4);
    EXPECT_EQ(reference.IntRef(), &place);
    EXPECT_EQ(unknown.Type(), VT_UNKNOWN);
    EXPECT_EQ(unknown.Unknown(), static_cast<IUnknown*>(&object));
    EXPECT_EQ(strings.Type(), VT_ARRAY | VT_BSTR);
    EXPECT_EQ(lists.Type(), VT_ARRAY | VT_VARIANT);

    // Reading as the wrong kind gives 0, null or a null text instead of a conversion or an error.
    // Each condition skips the one variant that does hold the kind; Int needs none, since number
    // is not in the list.
    for (const Variant* other : {&empty, &text, &reference, &unknown, &strings}) {
      EXPECT_EQ(other->Int(), 0);
      if (other != &reference) {
        EXPECT_EQ(other->IntRef(), nullptr);
      }
      if (other != &text) {
        EXPECT_TRUE(other->Str().IsNull());
      }
      if (other != &unknown) {
        EXPECT_EQ(other->Unknown(), nullptr);
      }
      if (other != &strings) {
        EXPECT_EQ(other->Array(), nullptr);
      }
      if (other != &empty) {
        EXPECT_FALSE(other->IsEmpty());
      }
    }
    // A null array makes an empty variant, not an array variant holding null.
    EXPECT_TRUE(Variant::FromArray(nullptr).IsEmpty());
  }
  EXPECT_TRUE(object.Balanced());
}

TEST(VariantTest, CopyingAnArrayCopiesItAndEveryNestedArray) {
  const Variant original = StringArrayList({{u"Count", u"TimeDiff"}, {u"Language_"}});
  Variant copy = original;
  ASSERT_NE(copy.Array(), original.Array());

  Variant inner;
  // The element read out is a copy, so a change to it reaches the outer array only when it is put
  // back.
  ASSERT_EQ(SafeArrayGetElement(copy.Array(), 0, &inner), S_OK);
  ASSERT_EQ(SafeArrayPutElement(inner.Array(), 0, BStr(u"changed")), S_OK);
  ASSERT_EQ(SafeArrayPutElement(copy.Array(), 0, inner), S_OK);

  Variant originalInner;
  ASSERT_EQ(SafeArrayGetElement(original.Array(), 0, &originalInner), S_OK);
  EXPECT_EQ(Texts(originalInner), (TextList{u"Count", u"TimeDiff"}));
  Variant copiedInner;
  ASSERT_EQ(SafeArrayGetElement(copy.Array(), 0, &copiedInner), S_OK);
  EXPECT_EQ(Texts(copiedInner), (TextList{u"changed", u"TimeDiff"}));

  // Assignment replaces the changed array with a new deep copy, so "Count" is back in the first
  // list.
  copy = original;
  ASSERT_EQ(SafeArrayGetElement(copy.Array(), 0, &copiedInner), S_OK);
  EXPECT_EQ(Texts(copiedInner), (TextList{u"Count", u"TimeDiff"}));
  const Variant& same = copy;
  // Releasing the held array before copying it would destroy the source here, since both names
  // mean one variant.
  copy = same;
  EXPECT_EQ(copy.Type(), VT_ARRAY | VT_VARIANT);
}

TEST(VariantTest, MovingHandsTheSameArrayOnAndEmptiesTheSource) {
  Variant source = StringArray({u"a", u"b"});
  SafeArray* const array = source.Array();
  Variant target = std::move(source);
  EXPECT_TRUE(source.IsEmpty());  // NOLINT(bugprone-use-after-move): the moved-from state is the point
  EXPECT_EQ(target.Array(), array);

  Variant other = StringArray({u"replaced"});
  other = std::move(target);
  EXPECT_EQ(other.Array(), array);
  EXPECT_EQ(Texts(other), (TextList{u"a", u"b"}));
  Variant& same = other;
  // Moving a variant onto itself must keep its array; emptying the target first would lose it.
  other = std::move(same);
  EXPECT_EQ(other.Array(), array);
}

TEST(VariantTest, DetachArrayGivesTheArrayAwayAndClearReleasesIt) {
  Variant variant = StringArray({u"a"});
  SafeArray* const array = variant.Array();
  // From here the caller owns the array and must destroy it, as the test does below.
  EXPECT_EQ(variant.DetachArray(), array);
  EXPECT_TRUE(variant.IsEmpty());
  EXPECT_EQ(variant.DetachArray(), nullptr);
  EXPECT_EQ(SafeArrayDestroy(array), S_OK);

  Variant text(u"not an array");
  // A variant of another kind gives null and keeps its value.
  EXPECT_EQ(text.DetachArray(), nullptr);
  EXPECT_EQ(text.Type(), VT_BSTR);

  variant = StringArray({u"b"});
  variant.Clear();
  EXPECT_TRUE(variant.IsEmpty());
}

TEST(VariantTest, AnInterfaceIsHeldWithOneReferencePerVariant) {
  CCountedUnknown object;
  {
    Variant first{ComPtr<IUnknown>(&object)};
    // The object starts with one reference of its own, and the variant adds the second.
    EXPECT_EQ(object.references, 2u);
    Variant second = first;
    EXPECT_EQ(object.references, 3u);
    // The count stays at 3, because third takes over the reference that second held.
    Variant third = std::move(second);
    EXPECT_EQ(object.references, 3u);
    first.Clear();
    EXPECT_EQ(object.references, 2u);
    // Storing another kind releases the reference, which leaves only the object's own.
    third = Variant(std::int32_t{1});
    EXPECT_EQ(object.references, 1u);
    // first holds a reference again when the block ends, so its destructor has to release it for
    // the counts to balance.
    first = Variant(ComPtr<IUnknown>(&object));
  }
  EXPECT_TRUE(object.Balanced());
  EXPECT_EQ(object.addRefs, object.releases);
}

}  // namespace
}  // namespace platform
