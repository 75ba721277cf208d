// Every member of every automation interface refuses a late-bound call that does not fit it in the
// same way, whichever side implements the interface: too many or too few arguments, an argument
// of another kind, or a call of another kind. A refused call never reaches the operation.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <span>
#include <string>
#include <vector>

#include "core/control_object.h"
#include "host/file_feature_host.h"
#include "host/help_service.h"
#include "interfaces/feature_access.h"
#include "interfaces/feature_callback.h"
#include "interfaces/feature_host.h"
#include "interfaces/help_access.h"
#include "interfaces/help_host.h"
#include "interfaces/orvo_diagnostic_control.h"
#include "platform/com/com_ptr.h"
#include "platform/text/utf.h"
#include "tests/support/counted_unknown.h"
#include "tests/support/settings_sandbox.h"

namespace orvo {
namespace {

using platform::ComPtr;
using platform::MemberDescription;
using platform::ParamDescription;
using platform::Variant;

// What a refused call leaves in an out-place.
constexpr std::int32_t kUntouched = 77;

// One interface under test with the description of its members. The object is a borrowed pointer,
// kept alive by the fixture's smart pointers.
struct Side {
  std::string label;
  IDispatch* object;
  std::span<const MemberDescription> members;
};

// A return value is described among the parameters, but the caller receives it through the result
// of Invoke and does not pass it as an argument.
bool IsPassed(const ParamDescription& param) { return (param.flags & PARAMFLAG_FRETVAL) == 0; }

// Changes the letters A to Z alone and leaves every other character as it is.
std::u16string WithCase(std::u16string_view name, bool upper) {
  std::u16string result(name);
  for (char16_t& c : result) {
    if (upper && c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - (u'a' - u'A'));
    if (!upper && c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c + (u'a' - u'A'));
  }
  return result;
}

class LateBindingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    void* object = nullptr;
    // Creation hands out a counted reference, which the smart pointer takes over on the next line.
    // A failure here ends the set-up, and the test body does not run.
    ASSERT_EQ(COrvoDiagnosticControl::CreateInstance(nullptr, IOrvoDiagnosticControl::Iid, &object), S_OK);
    control = ComPtr<IOrvoDiagnosticControl>::Adopt(static_cast<IOrvoDiagnosticControl*>(object));
    // The other three interfaces are asked of the same object, so four of the six sides below are
    // one control seen through different interfaces.
    control->QueryInterface(IFeatureAccess::Iid, access.ReleaseAndGetVoidAddress());
    control->QueryInterface(IFeatureCallback::Iid, callback.ReleaseAndGetVoidAddress());
    control->QueryInterface(IHelpAccess::Iid, helpAccess.ReleaseAndGetVoidAddress());
    sides = {
        {"the control's IOrvoDiagnosticControl", control.Get(), IOrvoDiagnosticControl::Members()},
        {"the control's IFeatureAccess", access.Get(), IFeatureAccess::Members()},
        {"the control's IFeatureCallback", callback.Get(), IFeatureCallback::Members()},
        {"the control's IHelpAccess", helpAccess.Get(), IHelpAccess::Members()},
        {"the host's IFeatureHost", static_cast<IFeatureHost*>(featureHost.Get()), IFeatureHost::Members()},
        {"the host's IHelpHost", static_cast<IHelpHost*>(helpHost.Get()), IHelpHost::Members()},
    };
  }

  // Arguments that fit every passed parameter: out-places hold kUntouched.
  std::vector<Variant> FittingArguments(const MemberDescription& member) {
    std::vector<Variant> args;
    for (const ParamDescription& param : member.params) {
      if (!IsPassed(param)) continue;
      if (param.vt == VT_I4 && param.indirection == 1) {
        // Every out-parameter gets a place of its own, and none is removed during a test.
        // PlacesUntouched therefore looks back over all earlier calls as well as the last one.
        places.push_back(kUntouched);
        args.push_back(Variant::ByRef(&places.back()));
      } else if (param.vt == VT_I4) {
        args.emplace_back(std::int32_t{0});
      } else if (param.vt == VT_BSTR) {
        args.emplace_back(u"");
      } else {
        // What remains, variants and interface parameters, gets an empty variant. WrongKinds
        // accordingly does not list an empty one as wrong for these two.
        args.emplace_back();
      }
    }
    return args;
  }

  // Arguments of other kinds than the parameter takes; none for a variant, which takes any.
  std::vector<Variant> WrongKinds(const ParamDescription& param) {
    if (param.vt == VT_VARIANT) return {};
    // A number is refused by its type alone. The stranger is a real object, so the callee has to
    // ask it for the interface before it can refuse it.
    if (param.vt == VT_USERDEFINED) return {Variant(std::int32_t{1}), Variant(ComPtr<IUnknown>(&stranger))};
    if (param.vt == VT_BSTR) return {Variant(std::int32_t{1}), Variant()};
    // A plain integer does not fit an out-place, because there is no address to write the answer
    // to.
    if (param.indirection == 1) return {Variant(std::int32_t{1}), Variant(u"1"), Variant()};
    // The text "1" is not converted to a number, and an empty variant does not count as 0.
    return {Variant(u"1"), Variant()};
  }

  // Also true when the calls so far had no out-places, so tests can ask after any member.
  bool PlacesUntouched() const {
    return std::all_of(places.begin(), places.end(), [](std::int32_t place) { return place == kUntouched; });
  }

  test::CSettingsSandbox settings;
  ComPtr<IOrvoDiagnosticControl> control;
  ComPtr<IFeatureAccess> access;
  ComPtr<IFeatureCallback> callback;
  ComPtr<IHelpAccess> helpAccess;
  ComPtr<host::CFeatureHost> featureHost = host::CFeatureHost::Create(nullptr);
  ComPtr<host::CHelpHost> helpHost = host::CHelpHost::Create();
  test::CCountedUnknown stranger;
  std::vector<Side> sides;
  // Stable addresses for the out-places of the calls of one test.
  std::deque<std::int32_t> places;
};

TEST_F(LateBindingTest, EveryMemberIsFoundByItsNameInAnyCase) {
  for (const Side& side : sides) {
    for (const MemberDescription& member : side.members) {
      SCOPED_TRACE(side.label + ", " + platform::ToUtf8(member.name));
      // Changing the whole name to upper and then to lower case gives two spellings, and both must
      // lead to the same ID.
      for (const std::u16string& name : {WithCase(member.name, true), WithCase(member.name, false)}) {
        DISPID id = 0;
        EXPECT_EQ(side.object->GetIDsOfNames(IID{}, &name, 1, 0, &id), S_OK);
        EXPECT_EQ(id, member.id);
      }
      // Arguments go by position: a second name is no member's.
      const std::u16string named[] = {std::u16string(member.name), u"error"};
      // The call as a whole fails because of the second name, yet the first ID must still be
      // filled in. Both start at 0, so a place left unwritten shows as a wrong ID.
      DISPID ids[2] = {0, 0};
      EXPECT_EQ(side.object->GetIDsOfNames(IID{}, named, 2, 0, ids), DISP_E_UNKNOWNNAME);
      EXPECT_EQ(ids[0], member.id);
      EXPECT_EQ(ids[1], DISPID_UNKNOWN);
    }
    const std::u16string unknown = u"NoSuchMember";
    DISPID id = 0;
    EXPECT_EQ(side.object->GetIDsOfNames(IID{}, &unknown, 1, 0, &id), DISP_E_UNKNOWNNAME) << side.label;
    EXPECT_EQ(id, DISPID_UNKNOWN);
  }
}

TEST_F(LateBindingTest, AWrongCountOfArgumentsIsRefused) {
  for (const Side& side : sides) {
    for (const MemberDescription& member : side.members) {
      SCOPED_TRACE(side.label + ", " + platform::ToUtf8(member.name));
      // The surplus argument is added after a full set of fitting ones, so the count is the one
      // thing wrong with the call.
      DispParams tooMany{FittingArguments(member)};
      tooMany.args.emplace_back(std::int32_t{0});
      Variant result;
      EXPECT_EQ(side.object->Invoke(member.id, IID{}, 0, static_cast<std::uint16_t>(member.kind), &tooMany, &result),
                DISP_E_BADPARAMCOUNT);
      DispParams tooFew{FittingArguments(member)};
      // A member that takes no arguments cannot be given too few, so that half is skipped for it.
      if (!tooFew.args.empty()) {
        tooFew.args.pop_back();
        EXPECT_EQ(side.object->Invoke(member.id, IID{}, 0, static_cast<std::uint16_t>(member.kind), &tooFew, &result),
                  DISP_E_BADPARAMCOUNT);
      }
      // Both calls share this result, so neither refusal may have put a value into it.
      EXPECT_TRUE(result.IsEmpty());
      EXPECT_TRUE(PlacesUntouched());
    }
  }
}

TEST_F(LateBindingTest, AnArgumentOfAnotherKindIsRefused) {
  for (const Side& side : sides) {
    for (const MemberDescription& member : side.members) {
      // The index serves both the described parameters and the passed arguments. That holds as
      // long as a return value is described after the passed parameters: one standing first would
      // shift every argument by one place.
      for (std::size_t p = 0; p < member.params.size(); ++p) {
        if (!IsPassed(member.params[p])) continue;
        for (const Variant& wrong : WrongKinds(member.params[p])) {
          SCOPED_TRACE(side.label + ", " + platform::ToUtf8(member.name) + ", argument " + std::to_string(p) +
                       " of kind " + std::to_string(wrong.Type()));
          // Built anew for each wrong value, so exactly one argument misfits and the rest cannot
          // cause the refusal.
          DispParams params{FittingArguments(member)};
          params.args[p] = wrong;
          EXPECT_EQ(side.object->Invoke(member.id, IID{}, 0, static_cast<std::uint16_t>(member.kind), &params, nullptr),
                    DISP_E_TYPEMISMATCH);
          EXPECT_TRUE(PlacesUntouched());
        }
      }
    }
  }
  // The object that answers none of the interfaces was asked and given back.
  EXPECT_GT(stranger.queries, 0);
  // The arguments that held the object went out of scope with the loops, so every reference taken
  // during the calls must have been returned by now.
  EXPECT_TRUE(stranger.Balanced());
}

TEST_F(LateBindingTest, ACallOfAnotherKindFindsNoMember) {
  const std::uint16_t kinds[] = {DISPATCH_METHOD, DISPATCH_PROPERTYGET, DISPATCH_PROPERTYPUT};
  for (const Side& side : sides) {
    for (const MemberDescription& member : side.members) {
      for (const std::uint16_t kind : kinds) {
        // A property's read and write forms may share one ID as separate entries. If a member is
        // described as a read and another entry with its ID as a write, both kinds are reachable
        // and just the method call is tried.
        const bool reachable = std::any_of(side.members.begin(), side.members.end(), [&](const MemberDescription& m) {
          return m.id == member.id && static_cast<std::uint16_t>(m.kind) == kind;
        });
        if (reachable) continue;
        SCOPED_TRACE(side.label + ", " + platform::ToUtf8(member.name) + ", call kind " + std::to_string(kind));
        // The arguments fit the member, so the refusal has to come from the kind of call.
        DispParams params{FittingArguments(member)};
        EXPECT_EQ(side.object->Invoke(member.id, IID{}, 0, kind, &params, nullptr), DISP_E_MEMBERNOTFOUND);
        EXPECT_TRUE(PlacesUntouched());
      }
    }
    // One above the highest ID is sure to belong to no member: if the highest were 8, the call
    // would go to 9. The list must not be empty, since the found element is read directly.
    const DISPID pastTheLast = std::max_element(side.members.begin(), side.members.end(),
                                                [](const auto& a, const auto& b) { return a.id < b.id; })
                                   ->id +
                               1;
    DispParams none;
    EXPECT_EQ(side.object->Invoke(pastTheLast, IID{}, 0, DISPATCH_METHOD, &none, nullptr), DISP_E_MEMBERNOTFOUND)
        << side.label;
  }
}

}  // namespace
}  // namespace orvo
