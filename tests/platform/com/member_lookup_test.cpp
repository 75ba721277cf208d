/*
 * Checks the two lookups behind a late-bound call: from a name to a dispatch id, and from an id
 * with call flags to one member description. Both use the same small table, where Level appears
 * twice under id 1, so its name settles the id but only the flags settle the member.
 */
#include "platform/com/member_lookup.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace platform {
namespace {

constexpr std::array kValue{ParamDescription{u"value", VT_I4, 0, nullptr, PARAMFLAG_FIN}};
constexpr std::array kMembers{
    MemberDescription{1, INVOKE_PROPERTYGET, u"Level", u"", {}},
    MemberDescription{1, INVOKE_PROPERTYPUT, u"Level", u"", kValue},
    MemberDescription{2, INVOKE_FUNC, u"Reset", u"", {}},
};

TEST(MemberLookupTest, NamesMatchWithoutRegardToCaseOfLatinLettersOnly) {
  EXPECT_TRUE(SameMemberName(u"UpdateDiagBuff", u"updatediagbuff"));
  EXPECT_TRUE(SameMemberName(u"UpdateDiagBuff", u"UPDATEDIAGBUFF"));
  EXPECT_FALSE(SameMemberName(u"UpdateDiagBuff", u"UpdateDiagBuf"));
  EXPECT_FALSE(SameMemberName(u"Level", u"Level "));
  // Only A to Z fold; '@' and '[' lie beside them and stay themselves.
  EXPECT_FALSE(SameMemberName(u"@", u"`"));
  EXPECT_FALSE(SameMemberName(u"[", u"{"));
  // Letters beyond ASCII are compared exactly, even where they differ only in case.
  EXPECT_FALSE(SameMemberName(u"\u00C4", u"\u00E4"));
}

TEST(MemberLookupTest, FindsTheFirstNameOnlyAndMarksTheRestUnknown) {
  const std::u16string names[] = {u"level", u"value"};
  // No member has the id 7, so a place that still holds it was not written.
  DISPID ids[2] = {7, 7};
  EXPECT_EQ(FindDispatchIds(kMembers, names, 1, ids), S_OK);
  EXPECT_EQ(ids[0], 1);
  EXPECT_EQ(ids[1], 7) << "only the names asked for are written";
  // "value" names a parameter of the put, but parameter names are not resolved.
  EXPECT_EQ(FindDispatchIds(kMembers, names, 2, ids), DISP_E_UNKNOWNNAME);
  EXPECT_EQ(ids[0], 1);
  EXPECT_EQ(ids[1], DISPID_UNKNOWN);

  // Reset is a member, yet it stands second and is marked unknown all the same.
  const std::u16string unknown[] = {u"Levels", u"Reset"};
  EXPECT_EQ(FindDispatchIds(kMembers, unknown, 2, ids), DISP_E_UNKNOWNNAME);
  EXPECT_EQ(ids[0], DISPID_UNKNOWN);
  EXPECT_EQ(ids[1], DISPID_UNKNOWN);
}

TEST(MemberLookupTest, MissingPlacesAreRefusedAndNoNamesIsNoWork) {
  const std::u16string name = u"Reset";
  DISPID id = 7;
  EXPECT_EQ(FindDispatchIds(kMembers, &name, 1, nullptr), E_POINTER);
  EXPECT_EQ(FindDispatchIds(kMembers, nullptr, 1, &id), E_POINTER);
  EXPECT_EQ(FindDispatchIds(kMembers, nullptr, 0, &id), S_OK);
  EXPECT_EQ(id, 7);
}

TEST(MemberLookupTest, TheCallKindChoosesTheMember) {
  // The expected pointers are addresses inside kMembers, so the exact entry is checked. With
  // METHOD and PROPERTYGET together, whichever kind the id has is found.
  const struct {
    DISPID id;
    std::uint16_t flags;
    const MemberDescription* expected;
  } cases[] = {
      {1, DISPATCH_PROPERTYGET, &kMembers[0]},
      {1, DISPATCH_PROPERTYPUT, &kMembers[1]},
      {1, DISPATCH_METHOD | DISPATCH_PROPERTYGET, &kMembers[0]},
      {1, DISPATCH_PROPERTYGET | DISPATCH_PROPERTYPUT, &kMembers[1]},
      {1, DISPATCH_METHOD, nullptr},
      {2, DISPATCH_METHOD, &kMembers[2]},
      {2, DISPATCH_METHOD | DISPATCH_PROPERTYGET, &kMembers[2]},
      {2, DISPATCH_PROPERTYGET, nullptr},
      {2, 0, nullptr},
      {3, DISPATCH_METHOD, nullptr},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FindInvokedMember(kMembers, c.id, c.flags), c.expected) << c.id << " " << c.flags;
  }
}

}  // namespace
}  // namespace platform
