/*
 * Checks the reference counting of ComPtr against CCountedUnknown, an object that records its
 * AddRef, Release and QueryInterface calls. The object starts with one reference that belongs to
 * the test, so a count of 2 means one pointer holds it, and Balanced is expected once the pointers
 * have let go. Inner scopes end the pointers' lives before the final counts are checked.
 */
#include "platform/com/com_ptr.h"

#include <gtest/gtest.h>

#include <utility>

#include "tests/support/counted_unknown.h"

namespace platform {
namespace {

using orvo::test::CCountedUnknown;
using orvo::test::ICountedProbe;
using orvo::test::IUnimplementedProbe;

TEST(ComPtrTest, HoldingAddsOneReferenceAndLettingGoReleasesIt) {
  CCountedUnknown object;
  {
    ComPtr<ICountedProbe> held(&object);
    // One reference from the creator and one from held.
    EXPECT_EQ(object.references, 2u);
    EXPECT_EQ(held.Get(), &object);
    EXPECT_EQ(held->Probe(), 42);
    EXPECT_TRUE(held);
  }
  EXPECT_EQ(object.addRefs, 1);
  EXPECT_EQ(object.releases, 1);
  EXPECT_TRUE(object.Balanced());

  ComPtr<ICountedProbe> empty(static_cast<ICountedProbe*>(nullptr));
  EXPECT_FALSE(empty);
  EXPECT_TRUE(empty == nullptr);
}

TEST(ComPtrTest, AdoptTakesOverAReferenceWithoutAddingOne) {
  CCountedUnknown object;
  object.AddRef();  // the reference a factory would hand out
  {
    auto adopted = ComPtr<ICountedProbe>::Adopt(&object);
    // Still only the manual AddRef above: the pointer took that reference over and releases it at
    // the end of the scope.
    EXPECT_EQ(object.addRefs, 1);
  }
  EXPECT_EQ(object.releases, 1);
  EXPECT_TRUE(object.Balanced());
}

TEST(ComPtrTest, CopiesCountAndMovesDoNot) {
  CCountedUnknown first;
  CCountedUnknown second;
  {
    ComPtr<ICountedProbe> a(&first);
    ComPtr<ICountedProbe> b = a;
    // The creator, a and b make 3. The move below hands b's share to moved, so the total stays.
    EXPECT_EQ(first.references, 3u);
    EXPECT_TRUE(a == b);

    ComPtr<ICountedProbe> moved = std::move(b);
    EXPECT_EQ(first.references, 3u);
    EXPECT_FALSE(b);  // NOLINT(bugprone-use-after-move): the moved-from state is the point

    ComPtr<ICountedProbe> other(&second);
    moved = other;  // releases first, adds second
    // first is left with its creator and a; second has its creator, other and moved.
    EXPECT_EQ(first.references, 2u);
    EXPECT_EQ(second.references, 3u);

    moved = std::move(a);  // releases second, takes first over
    // a gives its share of first to moved without counting, while second drops to its creator and
    // other.
    EXPECT_EQ(first.references, 2u);
    EXPECT_EQ(second.references, 2u);

    // The alias makes source and target the same pointer, where releasing the old value before
    // taking the new one would lose the reference.
    ComPtr<ICountedProbe>& same = moved;
    moved = same;  // self-assignment keeps the one reference
    EXPECT_EQ(first.references, 2u);
    moved = std::move(same);
    EXPECT_EQ(first.references, 2u);
    EXPECT_TRUE(moved);

    moved = nullptr;
    EXPECT_EQ(first.references, 1u);
    const int releasesSoFar = first.releases;
    moved.Reset();  // empty already: nothing more to release
    EXPECT_EQ(first.releases, releasesSoFar);
  }
  EXPECT_TRUE(first.Balanced());
  EXPECT_TRUE(second.Balanced());
  EXPECT_EQ(first.addRefs, first.releases);
  EXPECT_EQ(second.addRefs, second.releases);
}

TEST(ComPtrTest, DetachHandsTheReferenceToTheCaller) {
  CCountedUnknown object;
  ICountedProbe* raw = nullptr;
  {
    ComPtr<ICountedProbe> held(&object);
    raw = held.Detach();
    EXPECT_FALSE(held);
  }
  // The end of the scope released nothing: the creator's reference and the detached one remain,
  // and the second must now be released by hand.
  EXPECT_EQ(object.references, 2u);
  EXPECT_EQ(object.releases, 0);
  raw->Release();
  EXPECT_TRUE(object.Balanced());
}

TEST(ComPtrTest, CopyToGivesTheOutParameterItsOwnReference) {
  CCountedUnknown object;
  {
    const ComPtr<ICountedProbe> held(&object);
    ICountedProbe* out = nullptr;
    EXPECT_EQ(held.CopyTo(&out), S_OK);
    EXPECT_EQ(out, &object);
    // The creator, held and out each own one.
    EXPECT_EQ(object.references, 3u);
    out->Release();
    EXPECT_EQ(held.CopyTo(nullptr), E_POINTER);
    EXPECT_EQ(object.references, 2u);
  }
  EXPECT_TRUE(object.Balanced());

  // Preset to a non-null value to show that an empty pointer clears the output and still reports
  // success.
  ICountedProbe* out = &object;
  EXPECT_EQ(ComPtr<ICountedProbe>().CopyTo(&out), S_OK);
  EXPECT_EQ(out, nullptr);
}

TEST(ComPtrTest, AsQueriesOnceAndReleasesWhatTheTargetHeld) {
  CCountedUnknown object;
  CCountedUnknown previous;
  {
    const ComPtr<ICountedProbe> probe(&object);
    // The target already holds another object, whose reference As must give back.
    ComPtr<IUnknown> unknown(&previous);
    EXPECT_EQ(probe.As(unknown), S_OK);
    EXPECT_EQ(object.queries, 1);
    EXPECT_EQ(unknown.Get(), static_cast<IUnknown*>(&object));
    EXPECT_EQ(object.references, 3u);
    EXPECT_TRUE(previous.Balanced());

    ComPtr<IUnimplementedProbe> missing;
    EXPECT_EQ(probe.As(missing), E_NOINTERFACE);
    EXPECT_FALSE(missing);
    EXPECT_EQ(object.queries, 2);
    // A failed query adds no reference.
    EXPECT_EQ(object.references, 3u);

    ComPtr<IUnknown> fromNothing(&previous);
    EXPECT_EQ(ComPtr<ICountedProbe>().As(fromNothing), E_POINTER);
    // The target is emptied even when there is no source to query, so it cannot keep a stale
    // object.
    EXPECT_FALSE(fromNothing);
    EXPECT_TRUE(previous.Balanced());
  }
  EXPECT_TRUE(object.Balanced());
}

TEST(ComPtrTest, AsIntoItselfKeepsTheObjectAliveThroughTheQuery) {
  CCountedUnknown object;
  object.AddRef();
  auto only = ComPtr<ICountedProbe>::Adopt(&object);
  object.Release();  // the creator lets go: `only` holds the last reference
  ASSERT_EQ(object.references, 1u);

  // Source and target share the last reference. The query has to add its own first, taking the
  // count from 1 to 2, before the old one is released; in the other order the object would reach 0
  // while still in use.
  EXPECT_EQ(only.As(only), S_OK);
  EXPECT_EQ(only.Get(), &object);
  EXPECT_EQ(object.misuse, 0);
  EXPECT_EQ(object.references, 1u);
  only.Reset();
  EXPECT_EQ(object.references, 0u);
  EXPECT_EQ(object.misuse, 0);
}

TEST(ComPtrTest, ReleaseAndGetAddressOfEmptiesBeforeTheOutParameterIsFilled) {
  CCountedUnknown old;
  CCountedUnknown fresh;
  {
    ComPtr<IUnknown> held(&old);
    ICountedProbe* probe = &fresh;
    // The old reference is released before the address is handed out, because the callee simply
    // overwrites the pointer and the reference would otherwise leak.
    IUnknown** place = held.ReleaseAndGetAddressOf();
    EXPECT_TRUE(old.Balanced());
    EXPECT_EQ(*place, nullptr);
    // An interface getter fills the place with a reference it adds.
    EXPECT_EQ(fresh.QueryInterface(IUnknown::Iid, reinterpret_cast<void**>(place)), S_OK);
    EXPECT_EQ(held.Get(), static_cast<IUnknown*>(probe));
    EXPECT_EQ(fresh.references, 2u);

    EXPECT_EQ(fresh.QueryInterface(ICountedProbe::Iid, held.ReleaseAndGetVoidAddress()), S_OK);
    // The second request releases the reference from the first and then adds a new one, so the
    // count is again 2 while addRefs and releases both end at 2.
    EXPECT_EQ(fresh.references, 2u);
  }
  EXPECT_TRUE(fresh.Balanced());
  EXPECT_EQ(fresh.addRefs, 2);
  EXPECT_EQ(fresh.releases, 2);
}

TEST(ComPtrTest, ClearOutNullsAnOutParameterAndToleratesNone) {
  CCountedUnknown object;
  IUnknown* out = &object;
  ClearOut(&out);
  // ClearOut only writes null. It does not release the object, and out never owned a reference to
  // it.
  EXPECT_EQ(out, nullptr);
  ClearOut(static_cast<IUnknown**>(nullptr));
  EXPECT_TRUE(object.Balanced());
  EXPECT_EQ(object.QueryInterface(IUnknown::Iid, nullptr), E_POINTER);
}

}  // namespace
}  // namespace platform
