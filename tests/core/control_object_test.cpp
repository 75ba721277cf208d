/*
 * Checks the diagnostic control as a COM object: its starting state, the owner of its error box,
 * its properties, its identity across interfaces, its lifetime, aggregation and late binding. The
 * tests create their control through CreateInstance, drive it over its interfaces and, where those
 * show nothing, read the fields of the object behind them. One test installs a headless backend,
 * because it needs windows and recorded message boxes. The count of live objects is static, so the
 * lifetime checks compare it with a value taken beforehand, not with a fixed number.
 */
#include <gtest/gtest.h>

#include "core/control_object.h"
#include "interfaces/language_string_ids.h"
#include "localization/language_source.h"
#include "platform/com/com_ptr.h"
#include "platform/ui/headless/headless_backend.h"
#include "platform/ui/headless/headless_host_window.h"
#include "tests/support/settings_sandbox.h"

namespace orvo {
namespace {

using platform::BStr;
using platform::ComPtr;
using platform::Variant;

class ControlObjectTest : public ::testing::Test {
 protected:
  // Passing no outer object asks for a stand-alone control. EXPECT_EQ is used because the ASSERT
  // macros return without a value and cannot stand in a function that returns one.
  ComPtr<IOrvoDiagnosticControl> NewControl() {
    ComPtr<IOrvoDiagnosticControl> control;
    EXPECT_EQ(COrvoDiagnosticControl::CreateInstance(nullptr, IOrvoDiagnosticControl::Iid,
                                                     control.ReleaseAndGetVoidAddress()),
              S_OK);
    return control;
  }
  // The downcast holds only for pointers that came from COrvoDiagnosticControl::CreateInstance.
  // The reference is borrowed, so the ComPtr must stay alive while it is used.
  static COrvoDiagnosticControl& Object(const ComPtr<IOrvoDiagnosticControl>& control) {
    return *static_cast<COrvoDiagnosticControl*>(control.Get());
  }

  // As a member, the sandbox exists before the test body creates a control and outlives the body's
  // local ComPtrs.
  test::CSettingsSandbox settings;
};

TEST_F(ControlObjectTest, StartsWithTheInitialStateTable) {
  auto control = NewControl();
  COrvoDiagnosticControl& object = Object(control);
  BStr language;
  ASSERT_EQ(control->get_LanguageIdentifier(&language), S_OK);
  EXPECT_EQ(language.Str(), u"ENGLISH");
  std::int32_t resizable = 0;
  ASSERT_EQ(control->get_Resizable(&resizable), S_OK);
  EXPECT_EQ(resizable, 1);
  EXPECT_FALSE(object.featureHost);
  EXPECT_FALSE(object.helpService);
  EXPECT_EQ(object.callbackCookie, -1);
  // The two sort flags start with opposite values, so mixing them up shows here.
  EXPECT_FALSE(object.sortNumberAscendingNext);
  EXPECT_TRUE(object.sortEventAscendingNext);
  EXPECT_FALSE(object.hexFormat);
  EXPECT_FALSE(object.timeDiffEnabled);
  EXPECT_EQ(object.timeDiffHalfHours, 0);
  EXPECT_FALSE(object.extendedAccess);
  EXPECT_FALSE(object.diagLanguageAvailable);
  EXPECT_FALSE(object.timeDiffAvailable);
  EXPECT_EQ(object.bufferAttributes.names.GetCount(), 0);
  EXPECT_EQ(object.ControlWindow(), nullptr);
  // The English module, not the own table, which has no alternative labels.
  EXPECT_TRUE(object.languageModule->HasModule());
  EXPECT_EQ(object.LoadText(string_ids::kAltEventIdLabel), u"Event ID:");
}

// The container's in-place site, as far as the control asks it for anything.
class CSiteEmbedding final : public IControlEmbedding {
 public:
  explicit CSiteEmbedding(platform::ui::IWindow* site) : site(site) {}
  void* FindInterface(const IID&) override { return nullptr; }
  platform::ui::IWindow* SiteWindow() const override { return site; }
  void OnMouseActivate() override {}
  void OnFocusLeft() override {}

 private:
  // Borrowed: the window must outlive the embedding that the control takes over.
  platform::ui::IWindow* site;
};

TEST_F(ControlObjectTest, TheCriticalErrorIsOwnedByTheControlsWindowElseTheSitesElseNone) {
  // The backend member is constructed before it is installed and uninstalled before it is
  // destroyed. The holder is declared ahead of the control, so the control is released while the
  // backend is still installed.
  struct CInstalledBackend {
    CInstalledBackend() { platform::ui::InstallBackend(&backend); }
    ~CInstalledBackend() { platform::ui::InstallBackend(nullptr); }
    platform::ui::CHeadlessBackend backend;
  } installed;
  platform::ui::CHeadlessBackend& backend = installed.backend;
  auto control = NewControl();
  COrvoDiagnosticControl& object = Object(control);
  platform::ui::CHeadlessHostWindow& site = backend.CreateHostWindow();

  // The error is reported four times, once in each state: no site, site only, site and own window,
  // own window destroyed. The expected owners below follow this order.
  object.ReportCriticalError();
  object.AttachEmbedding(std::make_unique<CSiteEmbedding>(&site));
  object.ReportCriticalError();
  platform::ui::IDialog* window = object.CreateControlWindow(&site);
  ASSERT_NE(window, nullptr);
  object.ReportCriticalError();
  // A window the container has destroyed is no owner any more.
  window->Destroy();
  object.ReportCriticalError();

  const std::vector<platform::ui::IWindow*> expectedOwners{nullptr, &site, window, &site};
  // A fatal check, because the loop indexes the recorded boxes by the length of the expected list.
  ASSERT_EQ(backend.MessageBoxes().size(), expectedOwners.size());
  for (std::size_t i = 0; i < expectedOwners.size(); ++i) {
    const platform::ui::MessageBoxRecord& box = backend.MessageBoxes()[i];
    EXPECT_EQ(box.owner, expectedOwners[i]) << i;
    EXPECT_EQ(box.caption, u"Orvo Diagnostic Buffer");
    EXPECT_EQ(box.text, u"A critical internal error occurs. The application can not be executed.");
    EXPECT_EQ(box.style, 0x1010u);
  }
}

TEST_F(ControlObjectTest, PropertiesKeepWhatTheHostWrites) {
  auto control = NewControl();
  COrvoDiagnosticControl& object = Object(control);
  EXPECT_EQ(control->put_Resizable(7), S_OK);
  std::int32_t resizable = 0;
  control->get_Resizable(&resizable);
  // The number itself is kept, not reduced to a flag: 7 must not come back as 1.
  EXPECT_EQ(resizable, 7);

  struct Case {
    std::int32_t isDiagEx;
    bool extended;
  };
  // Any value but 0 switches the access on, negative ones included. The 0 stands after a 5, so it
  // also shows that the flag is cleared again, and the 1 after it that it can be set anew.
  for (const Case& c : {Case{5, true}, Case{0, false}, Case{1, true}, Case{-1, true}}) {
    EXPECT_EQ(control->AccessDiagEx(c.isDiagEx), S_OK);
    EXPECT_EQ(object.extendedAccess, c.extended) << c.isDiagEx;
  }
}

TEST_F(ControlObjectTest, GettersWithoutAPlaceReturnFalseAndDoNothing) {
  auto control = NewControl();
  // S_FALSE is a success code in COM, so a caller that tests only for failure notices nothing.
  EXPECT_EQ(control->get_LanguageIdentifier(nullptr), S_FALSE);
  EXPECT_EQ(control->get_Resizable(nullptr), S_FALSE);
  EXPECT_EQ(control->get_FeatureAccess(nullptr), S_FALSE);
}

TEST_F(ControlObjectTest, UpdateWithoutAHostReportsNoError) {
  auto control = NewControl();
  // Starts at 5 so that the 0 below proves that the call wrote to it.
  std::int32_t errorId = 5;
  EXPECT_EQ(control->UpdateDiagBuff(&errorId), S_OK);
  EXPECT_EQ(errorId, 0);
}

TEST_F(ControlObjectTest, AnswersItsInterfacesAsOneObject) {
  auto control = NewControl();
  ComPtr<IUnknown> identity;
  ASSERT_EQ(control->QueryInterface(IUnknown::Iid, identity.ReleaseAndGetVoidAddress()), S_OK);

  ComPtr<IDispatch> dispatch;
  ASSERT_EQ(control->QueryInterface(IDispatch::Iid, dispatch.ReleaseAndGetVoidAddress()), S_OK);
  // Late binding sees the control's own interface, not one of the host's.
  EXPECT_EQ(static_cast<void*>(dispatch.Get()), static_cast<void*>(control.Get()));

  ComPtr<IFeatureAccess> access;
  ASSERT_EQ(control->get_FeatureAccess(access.ReleaseAndGetAddressOf()), S_OK);
  for (const IID& iid : {IFeatureAccess::Iid, IFeatureCallback::Iid, IHelpAccess::Iid}) {
    ComPtr<IUnknown> other;
    ASSERT_EQ(control->QueryInterface(iid, other.ReleaseAndGetVoidAddress()), S_OK);
    ComPtr<IUnknown> otherIdentity;
    // COM's identity rule: asking for IUnknown through whichever interface must give the same
    // pointer, or clients could not tell that they hold one object.
    other->QueryInterface(IUnknown::Iid, otherIdentity.ReleaseAndGetVoidAddress());
    EXPECT_EQ(otherIdentity, identity);
  }
  // A pointer that is not null beforehand shows that a refused query clears the caller's place.
  void* none = reinterpret_cast<void*>(1);
  EXPECT_EQ(control->QueryInterface(platform::MakeGuid("0969E900-B625-4D16-8CA7-F2F555022EBC"), &none),
            E_NOINTERFACE);
  EXPECT_EQ(none, nullptr);
}

TEST_F(ControlObjectTest, LivesExactlyAsLongAsItsReferences) {
  const int before = COrvoDiagnosticControl::LiveObjects();
  IOrvoDiagnosticControl* raw = nullptr;
  ASSERT_EQ(COrvoDiagnosticControl::CreateInstance(nullptr, IOrvoDiagnosticControl::Iid,
                                                   reinterpret_cast<void**>(&raw)),
            S_OK);
  EXPECT_EQ(COrvoDiagnosticControl::LiveObjects(), before + 1);
  // Creation hands out one reference, so the first AddRef makes two and the two releases below
  // bring the count to zero, which destroys the object.
  EXPECT_EQ(raw->AddRef(), 2u);
  EXPECT_EQ(raw->Release(), 1u);
  EXPECT_EQ(raw->Release(), 0u);
  EXPECT_EQ(COrvoDiagnosticControl::LiveObjects(), before);

  void* refused = nullptr;
  EXPECT_EQ(COrvoDiagnosticControl::CreateInstance(nullptr, platform::MakeGuid("0969E900-B625-4D16-8CA7-F2F555022EBC"),
                                                   &refused),
            E_NOINTERFACE);
  // A refused interface must leave no half-made object behind, so the count is back where it
  // started.
  EXPECT_EQ(COrvoDiagnosticControl::LiveObjects(), before);
}

// An outer object of an aggregate: it counts the references and queries the inner object's
// interfaces delegate to it.
class COuterUnknown final : public IUnknown {
 public:
  // Answers IUnknown with itself, which makes it the identity of the whole aggregate, and passes
  // other requests to the inner object. The counter lets the test see when the inner object's
  // interfaces come here.
  HRESULT QueryInterface(const IID& iid, void** object) override {
    ++queries;
    if (iid == IUnknown::Iid) {
      *object = this;
      AddRef();
      return S_OK;
    }
    return inner ? inner->QueryInterface(iid, object) : E_NOINTERFACE;
  }
  ULONG AddRef() override { return ++references; }
  // Counts only and deletes nothing, since the test keeps this object on the stack.
  ULONG Release() override { return --references; }

  // The inner object's own IUnknown. It carries the reference from CreateInstance, which the test
  // gives back by hand at the end.
  IUnknown* inner = nullptr;
  ULONG references = 1;
  int queries = 0;
};

TEST_F(ControlObjectTest, AggregatedControlDelegatesToTheOuterObject) {
  COuterUnknown outer;
  void* refused = nullptr;
  // COM lets an aggregated object be created only through IUnknown, because the outer object needs
  // the inner one's own IUnknown to control its life.
  EXPECT_EQ(COrvoDiagnosticControl::CreateInstance(&outer, IOrvoDiagnosticControl::Iid, &refused),
            CLASS_E_NOAGGREGATION);
  EXPECT_EQ(refused, nullptr);

  ASSERT_EQ(COrvoDiagnosticControl::CreateInstance(&outer, IUnknown::Iid, reinterpret_cast<void**>(&outer.inner)),
            S_OK);
  // The inner IUnknown counts for itself, so creation leaves the outer count at 1.
  EXPECT_EQ(outer.references, 1u);

  IOrvoDiagnosticControl* control = nullptr;
  ASSERT_EQ(outer.inner->QueryInterface(IOrvoDiagnosticControl::Iid, reinterpret_cast<void**>(&control)), S_OK);
  EXPECT_EQ(outer.references, 2u);  // the interface's reference is the outer object's
  const int queriesBefore = outer.queries;
  IUnknown* viaControl = nullptr;
  ASSERT_EQ(control->QueryInterface(IUnknown::Iid, reinterpret_cast<void**>(&viaControl)), S_OK);
  // The count goes from 1 to 2 with the control interface and to 3 with this query, and the two
  // releases bring it back to 1.
  EXPECT_EQ(viaControl, &outer);
  EXPECT_EQ(outer.queries, queriesBefore + 1);
  viaControl->Release();
  control->Release();
  EXPECT_EQ(outer.references, 1u);

  const int before = COrvoDiagnosticControl::LiveObjects();
  // This goes to the inner object's own count, which drops to 0 and ends it while the outer object
  // stays.
  EXPECT_EQ(outer.inner->Release(), 0u);
  EXPECT_EQ(COrvoDiagnosticControl::LiveObjects(), before - 1);
}

TEST_F(ControlObjectTest, LateBindingReachesTheFiveMembers) {
  auto control = NewControl();
  ComPtr<IDispatch> dispatch;
  control->QueryInterface(IDispatch::Iid, dispatch.ReleaseAndGetVoidAddress());
  using Control = IOrvoDiagnosticControl;

  struct Name {
    std::u16string name;
    DISPID id;
  };
  // Two of the names differ in case from the members, because lookup by name ignores case.
  for (const Name& n :
       {Name{u"FeatureAccess", Control::DispidFeatureAccess},
        Name{u"LanguageIdentifier", Control::DispidLanguageIdentifier}, Name{u"resizable", Control::DispidResizable},
        Name{u"AccessDiagEx", Control::DispidAccessDiagEx}, Name{u"UPDATEDIAGBUFF", Control::DispidUpdateDiagBuff}}) {
    DISPID id = 0;
    EXPECT_EQ(dispatch->GetIDsOfNames(IID{}, &n.name, 1, 0, &id), S_OK) << platform::ToUtf8(n.name);
    EXPECT_EQ(id, n.id);
  }
  const std::u16string unknown = u"ConnectFeature";
  DISPID id = 0;
  EXPECT_EQ(dispatch->GetIDsOfNames(IID{}, &unknown, 1, 0, &id), DISP_E_UNKNOWNNAME);
  EXPECT_EQ(id, DISPID_UNKNOWN);

  DispParams put{{Variant(std::int32_t{9})}};
  EXPECT_EQ(dispatch->Invoke(Control::DispidResizable, IID{}, 0, DISPATCH_PROPERTYPUT, &put, nullptr), S_OK);
  Variant result;
  DispParams none;
  EXPECT_EQ(dispatch->Invoke(Control::DispidResizable, IID{}, 0, DISPATCH_PROPERTYGET, &none, &result), S_OK);
  EXPECT_EQ(result.Int(), 9);
  // The same variant receives each result, so a getter must replace what the previous one left
  // there.
  EXPECT_EQ(dispatch->Invoke(Control::DispidLanguageIdentifier, IID{}, 0, DISPATCH_PROPERTYGET, &none, &result), S_OK);
  EXPECT_EQ(result.Str().Str(), u"ENGLISH");
  DispParams language{{Variant(u"GERMAN")}};
  EXPECT_EQ(dispatch->Invoke(Control::DispidLanguageIdentifier, IID{}, 0, DISPATCH_PROPERTYPUT, &language, nullptr),
            S_OK);
  EXPECT_EQ(dispatch->Invoke(Control::DispidLanguageIdentifier, IID{}, 0, DISPATCH_PROPERTYGET, &none, &result), S_OK);
  EXPECT_EQ(result.Str().Str(), u"GERMAN");
  EXPECT_EQ(dispatch->Invoke(Control::DispidFeatureAccess, IID{}, 0, DISPATCH_PROPERTYGET, &none, &result), S_OK);
  ComPtr<IFeatureAccess> access;
  ASSERT_NE(result.Unknown(), nullptr);
  EXPECT_EQ(result.Unknown()->QueryInterface(IFeatureAccess::Iid, access.ReleaseAndGetVoidAddress()), S_OK);

  DispParams method{{Variant(std::int32_t{1})}};
  EXPECT_EQ(dispatch->Invoke(Control::DispidAccessDiagEx, IID{}, 0, DISPATCH_METHOD, &method, nullptr), S_OK);
  EXPECT_TRUE(Object(control).extendedAccess);

  std::int32_t errorId = 3;
  // Late-bound callers get the error number back through a by-reference argument: the 3 set above
  // must become 0 in the caller's own variable.
  DispParams update{{Variant::ByRef(&errorId)}};
  EXPECT_EQ(dispatch->Invoke(Control::DispidUpdateDiagBuff, IID{}, 0, DISPATCH_METHOD, &update, nullptr), S_OK);
  EXPECT_EQ(errorId, 0);

  EXPECT_EQ(dispatch->Invoke(Control::DispidUpdateDiagBuff + 1, IID{}, 0, DISPATCH_METHOD, &none, nullptr),
            DISP_E_MEMBERNOTFOUND);
  // The ID exists, but only as a method, so reading it as a property counts as an unknown member.
  EXPECT_EQ(dispatch->Invoke(Control::DispidAccessDiagEx, IID{}, 0, DISPATCH_PROPERTYGET, &none, &result),
            DISP_E_MEMBERNOTFOUND);
  // A text that is no number cannot be turned into the integer the property takes.
  DispParams wrongKind{{Variant(u"yes")}};
  EXPECT_EQ(dispatch->Invoke(Control::DispidResizable, IID{}, 0, DISPATCH_PROPERTYPUT, &wrongKind, nullptr),
            DISP_E_TYPEMISMATCH);
}

}  // namespace
}  // namespace orvo
