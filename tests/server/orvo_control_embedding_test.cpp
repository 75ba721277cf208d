/*
 * Drives the registered control through its COM interfaces the way a container does, on a headless
 * window system. The fixture installs the backend, loads and registers the module and creates the
 * control; a test then typically hands it a CTestSite, activates it and reads the dialog, the
 * site's counters or a drawing surface. Tests that set a site or a sink take it back with a null
 * before the local object ends, and several check that its reference count is 1 again. Creation
 * depends on the registration, and the control must be released before the module and the backend
 * go.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interfaces/dialog_control_ids.h"
#include "interfaces/feature_access.h"
#include "interfaces/feature_callback.h"
#include "interfaces/help_access.h"
#include "interfaces/orvo_diagnostic_control.h"
#include "platform/activation/activation.h"
#include "platform/com/com_ptr.h"
#include "platform/ole/class_info.h"
#include "platform/ole/data_object.h"
#include "platform/ole/in_place.h"
#include "platform/ole/ole_control.h"
#include "platform/ole/ole_object.h"
#include "platform/ole/persist.h"
#include "platform/ole/property_pages.h"
#include "platform/ole/quick_activate.h"
#include "platform/ole/storage.h"
#include "platform/ole/stream.h"
#include "platform/ole/view_object.h"
#include "platform/ui/headless/headless_backend.h"
#include "platform/ui/headless/headless_button.h"
#include "platform/ui/headless/headless_dialog.h"
#include "platform/ui/headless/headless_host_window.h"
#include "platform/ui/headless/headless_list_view.h"
#include "tests/server/component_module.h"
#include "tests/server/test_container.h"
#include "tests/support/settings_sandbox.h"

namespace {

using orvo::test::CTestAdviseSink;
using orvo::test::CTestOuter;
using orvo::test::CTestSite;
using platform::ComPtr;
using platform::ui::CHeadlessDialog;
using platform::ui::Rect;
using platform::ui::Rgb;

// Returns an empty pointer both for a null object and for a refused interface, so callers that use
// the result at once rely on the interface being there. The pointer owns the reference that
// QueryInterface added.
template <typename I>
ComPtr<I> Query(IUnknown* object) {
  ComPtr<I> result;
  if (object) object->QueryInterface(I::Iid, result.ReleaseAndGetVoidAddress());
  return result;
}

// Gives back the bare interface address with the reference already released, for comparing
// addresses. The pointer stays usable while something else, such as the fixture's control, keeps
// the object alive, and the caller must not release it. The cast holds because every COM interface
// starts with IUnknown's methods.
void* QueryRaw(IUnknown* object, const IID& iid) {
  void* result = nullptr;
  if (SUCCEEDED(object->QueryInterface(iid, &result))) static_cast<IUnknown*>(result)->Release();
  return result;
}

// A container on the headless window system: the registered module, a window for the control
// and the control, created through the settings store as a container does it.
class EmbeddingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::ui::InstallBackend(&backend);
    // Set before the control exists, since the extent expected from the template is worked out
    // with base units of 7 x 15 pixels.
    backend.SetDialogBaseUnits(u"MS Sans Serif", 8, platform::ui::Size{7, 15});
    ASSERT_TRUE(module.Loaded());
    // Registers the class that CreateControl looks up by its ProgID, so it has to come before the
    // control is created.
    ASSERT_EQ(module.registerServer(), S_OK);
    control = CreateControl();
    ASSERT_TRUE(control);
  }
  // Releases in the order of dependence: the control first, then the module that holds its code,
  // which can be unloaded once no object is left, and the backend last, as the control may still
  // need it while it goes.
  void TearDown() override {
    control.Reset();
    platform::CoFreeUnusedLibraries();
    platform::ui::InstallBackend(nullptr);
  }

  // Uses EXPECT because a fatal ASSERT cannot be used in a function that returns a value. A
  // failure yields an empty pointer, which SetUp turns into a fatal failure.
  static ComPtr<IUnknown> CreateControl() {
    CLSID clsid{};
    EXPECT_EQ(platform::CLSIDFromProgID(u"OrvoDiagnosticOCX.OrvoDiagnosticControl", &clsid), S_OK);
    ComPtr<IUnknown> created;
    EXPECT_EQ(platform::CoCreateInstance(clsid, nullptr, IUnknown::Iid, created.ReleaseAndGetVoidAddress()), S_OK);
    return created;
  }

  // Null when the control has no window, which GetWindow reports as a failure.
  CHeadlessDialog* ControlDialog() {
    platform::ui::IWindow* window = nullptr;
    if (FAILED(Query<IOleWindow>(control.Get())->GetWindow(&window))) return nullptr;
    return CHeadlessDialog::From(window);
  }

  // Sets the site before the verb, as activation takes the parent window and the position from it;
  // no rectangle or parent is passed. The control keeps a reference to the site afterwards, so the
  // test has to clear it before its local site ends.
  HRESULT Activate(CTestSite& site, LONG verb = OLEIVERB_INPLACEACTIVATE) {
    const auto object = Query<IOleObject>(control.Get());
    object->SetClientSite(&site);
    return object->DoVerb(verb, nullptr, &site, 0, nullptr, nullptr);
  }

  orvo::test::CSettingsSandbox sandbox;
  platform::ui::CHeadlessBackend backend;
  orvo::test::CComponentModule module;
  // Refers to a window made by the backend, so it must stay declared after it. Members end in
  // reverse order, which keeps the backend alive until the control and the module are gone.
  platform::ui::CHeadlessHostWindow& container = backend.CreateHostWindow(Rect::FromXYWH(0, 0, 900, 700));
  ComPtr<IUnknown> control;
};

TEST_F(EmbeddingTest, AnswersTheContainerInterfacesAsOneObject) {
  const IID answered[] = {IOrvoDiagnosticControl::Iid, IDispatch::Iid, IFeatureAccess::Iid, IFeatureCallback::Iid,
                          IHelpAccess::Iid, IViewObjectEx::Iid, IViewObject2::Iid, IViewObject::Iid,
                          IOleInPlaceObjectWindowless::Iid, IOleInPlaceObject::Iid, IOleWindow::Iid,
                          IOleInPlaceActiveObject::Iid, IOleControl::Iid, IOleObject::Iid, IPersistStreamInit::Iid,
                          IPersist::Iid, ISpecifyPropertyPages::Iid, IQuickActivate::Iid, IPersistStorage::Iid,
                          IDataObject::Iid, IProvideClassInfo::Iid, IProvideClassInfo2::Iid};
  for (const IID& iid : answered) {
    void* object = QueryRaw(control.Get(), iid);
    const std::string name = platform::ToUtf8(platform::GuidToString(iid));
    ASSERT_NE(object, nullptr) << name;
    // COM identity: whichever interface is asked, the query for IUnknown must lead back to the
    // same address.
    EXPECT_EQ(Query<IUnknown>(static_cast<IUnknown*>(object)), control) << name;
  }

  // An interface several of them derive from is the part of the first one that matches.
  auto* automation = static_cast<IOrvoDiagnosticControl*>(QueryRaw(control.Get(), IOrvoDiagnosticControl::Iid));
  EXPECT_EQ(QueryRaw(control.Get(), IDispatch::Iid), static_cast<IDispatch*>(automation));
  auto* inPlace = static_cast<IOleInPlaceObject*>(QueryRaw(control.Get(), IOleInPlaceObject::Iid));
  EXPECT_EQ(QueryRaw(control.Get(), IOleWindow::Iid), static_cast<IOleWindow*>(inPlace));
  auto* streamInit = static_cast<IPersistStreamInit*>(QueryRaw(control.Get(), IPersistStreamInit::Iid));
  EXPECT_EQ(QueryRaw(control.Get(), IPersist::Iid), static_cast<IPersist*>(streamInit));
  auto* viewEx = static_cast<IViewObjectEx*>(QueryRaw(control.Get(), IViewObjectEx::Iid));
  EXPECT_EQ(QueryRaw(control.Get(), IViewObject::Iid), static_cast<IViewObject*>(viewEx));
  auto* classInfo2 = static_cast<IProvideClassInfo2*>(QueryRaw(control.Get(), IProvideClassInfo2::Iid));
  EXPECT_EQ(QueryRaw(control.Get(), IProvideClassInfo::Iid), static_cast<IProvideClassInfo*>(classInfo2));

  // No connection points and no property-bag persistence.
  for (const char* refused : {"B196B284-BAB4-101A-B69C-00AA00341D07", "37D84F60-42CB-11CE-8135-00AA004BB851"}) {
    EXPECT_EQ(QueryRaw(control.Get(), *platform::ParseGuid(std::string_view(refused))), nullptr) << refused;
  }
}

TEST_F(EmbeddingTest, AnAggregatedControlDelegatesToItsOuterObject) {
  CLSID clsid = CLSID_OrvoDiagnosticControl;
  CTestOuter outer;
  // Starts as a non-null value so that the check below sees the failed call clear it.
  void* object = reinterpret_cast<void*>(1);
  // An object created inside another may be asked for IUnknown alone, because the outer object
  // needs that one non-delegating pointer to control its lifetime.
  EXPECT_EQ(platform::CoCreateInstance(clsid, &outer, IOleObject::Iid, &object), CLASS_E_NOAGGREGATION);
  EXPECT_EQ(object, nullptr);
  ASSERT_EQ(platform::CoCreateInstance(clsid, &outer, IUnknown::Iid, outer.inner.ReleaseAndGetVoidAddress()), S_OK);
  // The count stays at 1: an inner object that held a counted reference to its outer would form a
  // cycle, and neither would end.
  ASSERT_EQ(outer.references, 1u);
  // The inner object's own unknown does not delegate.
  EXPECT_EQ(Query<IUnknown>(outer.inner.Get()), outer.inner);

  IOleObject* oleObject = nullptr;
  ASSERT_EQ(outer.inner->QueryInterface(IOleObject::Iid, reinterpret_cast<void**>(&oleObject)), S_OK);
  EXPECT_EQ(outer.references, 2u) << "the reference counts on the outer object";
  const int queriesBefore = outer.queries;
  void* viaEmbedding = nullptr;
  // Asking this interface for IUnknown reaches the outer object, adding one query and a third
  // reference, which outer.Release() gives back.
  ASSERT_EQ(oleObject->QueryInterface(IUnknown::Iid, &viaEmbedding), S_OK);
  EXPECT_EQ(viaEmbedding, static_cast<IUnknown*>(&outer));
  EXPECT_EQ(outer.queries, queriesBefore + 1);
  EXPECT_EQ(outer.references, 3u);
  outer.Release();

  IOrvoDiagnosticControl* automation = nullptr;
  ASSERT_EQ(oleObject->QueryInterface(IOrvoDiagnosticControl::Iid, reinterpret_cast<void**>(&automation)), S_OK);
  EXPECT_EQ(outer.queries, queriesBefore + 2);
  // The count runs from 2 to 3 with the query and to 4 here. Releasing oleObject leaves 3, and the
  // two releases of automation leave the test's own 1, as both pointers count on the outer object.
  EXPECT_EQ(automation->AddRef(), 4u);
  EXPECT_EQ(oleObject->Release(), 3u);
  automation->Release();
  automation->Release();
  EXPECT_EQ(outer.references, 1u);
  // The inner object knows its outer by an uncounted pointer, so it has to go before the local
  // outer does.
  outer.inner.Reset();
}

TEST_F(EmbeddingTest, TakesItsExtentFromTheTemplateAndPersistsOnlyTheExtent) {
  const auto object = Query<IOleObject>(control.Get());
  // 385 x 284 dialog units with base units 7 x 15 are 673.75 x 532.5 pixels, which the dialog
  // manager rounds to 674 x 533 rather than cutting to 673 x 532.
  SIZEL extent{};
  ASSERT_EQ(object->GetExtent(DVASPECT_CONTENT, &extent), S_OK);
  // In hundredths of a millimetre at 96 pixels per inch: 674 x 2540 / 96 = 17832.9 and 533 x 2540
  // / 96 = 14102.3, rounded to the nearest.
  EXPECT_EQ(extent, (SIZEL{17833, 14102}));
  EXPECT_EQ(object->GetExtent(DVASPECT_ICON, &extent), DV_E_DVASPECT);
  SIZEL natural{};
  const DVEXTENTINFO contentExtent{DVEXTENT_CONTENT, {}};
  ASSERT_EQ(Query<IViewObjectEx>(control.Get())->GetNaturalExtent(DVASPECT_CONTENT, -1, nullptr, nullptr,
                                                                     &contentExtent, &natural),
            S_OK);
  // Two inches each way (2 x 2540), which differs from the extent taken from the template.
  EXPECT_EQ(natural, (SIZEL{5080, 5080}));

  const auto persist = Query<IPersistStreamInit>(control.Get());
  // S_FALSE means unchanged and is a success code like S_OK, so the exact value is compared.
  EXPECT_EQ(persist->IsDirty(), S_FALSE);
  EXPECT_EQ(object->SetExtent(DVASPECT_ICON, &natural), DV_E_DVASPECT);
  const SIZEL saved{1234, 5678};
  ASSERT_EQ(object->SetExtent(DVASPECT_CONTENT, &saved), S_OK);
  EXPECT_EQ(persist->IsDirty(), S_OK);
  // Moves Resizable off its initial 1, so that the 1 read after loading shows that the stream did
  // not carry it.
  ASSERT_EQ(Query<IOrvoDiagnosticControl>(control.Get())->put_Resizable(0), S_OK);

  auto stream = ComPtr<platform::ole::CMemoryStream>::Adopt(platform::ole::CMemoryStream::Create());
  // The second argument asks the control to clear its changed state once it has written.
  ASSERT_EQ(persist->Save(stream.Get(), true), S_OK);
  EXPECT_EQ(persist->IsDirty(), S_FALSE);
  std::uint64_t sizeMax = 0;
  ASSERT_EQ(persist->GetSizeMax(&sizeMax), S_OK);
  EXPECT_EQ(stream->Bytes().size(), sizeMax);

  const ComPtr<IUnknown> loaded = CreateControl();
  // Saving left the position at the end of the stream; without going back to the start the load
  // would find no bytes.
  ASSERT_EQ(stream->Seek(0, STREAM_SEEK_SET, nullptr), S_OK);
  ASSERT_EQ(Query<IPersistStreamInit>(loaded.Get())->Load(stream.Get()), S_OK);
  ASSERT_EQ(Query<IOleObject>(loaded.Get())->GetExtent(DVASPECT_CONTENT, &extent), S_OK);
  EXPECT_EQ(extent, saved);
  std::int32_t resizable = 0;
  Query<IOrvoDiagnosticControl>(loaded.Get())->get_Resizable(&resizable);
  EXPECT_EQ(resizable, 1) << "only the extent is persisted";

  auto storage = ComPtr<platform::ole::CMemoryStorage>::Adopt(platform::ole::CMemoryStorage::Create());
  ASSERT_EQ(Query<IPersistStorage>(loaded.Get())->Save(storage.Get(), false), S_OK);
  EXPECT_EQ(storage->StreamNames(), std::vector<std::u16string>{u"Contents"});
  const ComPtr<IUnknown> fromStorage = CreateControl();
  ASSERT_EQ(Query<IPersistStorage>(fromStorage.Get())->Load(storage.Get()), S_OK);
  ASSERT_EQ(Query<IOleObject>(fromStorage.Get())->GetExtent(DVASPECT_CONTENT, &extent), S_OK);
  EXPECT_EQ(extent, saved);
}

TEST_F(EmbeddingTest, RefusesAStreamItCannotRead) {
  const auto persist = Query<IPersistStreamInit>(control.Get());
  SIZEL before{};
  Query<IOleObject>(control.Get())->GetExtent(DVASPECT_CONTENT, &before);
  // The streams of 0 and 8 bytes run out while being read. The one of 12 bytes gets past that but
  // begins with the little-endian number 2 and is refused with E_FAIL.
  const struct {
    std::vector<std::uint8_t> bytes;
    HRESULT result;
  } cases[] = {
      {{}, STG_E_READFAULT},
      {{1, 0, 0, 0, 0x10, 0, 0, 0}, STG_E_READFAULT},
      {{2, 0, 0, 0, 0x10, 0, 0, 0, 0x20, 0, 0, 0}, E_FAIL},
  };
  for (const auto& c : cases) {
    auto stream = ComPtr<platform::ole::CMemoryStream>::Adopt(platform::ole::CMemoryStream::Create(c.bytes));
    EXPECT_EQ(persist->Load(stream.Get()), c.result) << c.bytes.size();
    SIZEL after{};
    Query<IOleObject>(control.Get())->GetExtent(DVASPECT_CONTENT, &after);
    // A failed load leaves the extent as it was, even when part of the data could be read.
    EXPECT_EQ(after, before);
  }
}

TEST_F(EmbeddingTest, ActivationMakesTheDialogAndDeactivationDestroysIt) {
  CTestSite site(&container, Rect::FromXYWH(10, 20, 600, 400));
  // An OLE colour is laid out as 0x00BBGGRR, so this is red 0x99, green 0x66 and blue 0x33, as
  // checked on the dialog below.
  site.backColour = 0x00336699;
  ASSERT_EQ(Activate(site), S_OK);
  EXPECT_EQ(site.inPlaceActivations, 1);
  EXPECT_EQ(site.uiActivations, 0);
  EXPECT_EQ(site.shows, 1);

  CHeadlessDialog* dialog = ControlDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->Template().id, 100u);
  EXPECT_EQ(dialog->Parent(), &container);
  EXPECT_TRUE(dialog->IsVisible());
  EXPECT_EQ(dialog->Placement(), Rect::FromXYWH(10, 20, 600, 400));
  EXPECT_EQ(dialog->FindListView(orvo::control_ids::kEventList)->ColumnCount(), 4) << "the dialog is initialised";
  EXPECT_FALSE(dialog->FindButton(orvo::control_ids::kSaveButton)->IsEnabled());
  EXPECT_EQ(dialog->BackgroundColour(), Rgb(0x99, 0x66, 0x33));

  const auto inPlace = Query<IOleInPlaceObject>(control.Get());
  const Rect moved = Rect::FromXYWH(5, 5, 700, 500);
  ASSERT_EQ(inPlace->SetObjectRects(&moved, &moved), S_OK);
  EXPECT_EQ(dialog->Placement(), moved);

  // Activating again keeps the window.
  ASSERT_EQ(Activate(site, OLEIVERB_UIACTIVATE), S_OK);
  EXPECT_EQ(ControlDialog(), dialog);
  // The control was already active in place, so just the step to UI activation is added.
  EXPECT_EQ(site.inPlaceActivations, 1);
  EXPECT_EQ(site.uiActivations, 1);

  // Ends the UI activation along with the in-place one, so the site hears of both.
  ASSERT_EQ(inPlace->InPlaceDeactivate(), S_OK);
  EXPECT_EQ(site.uiDeactivations, 1);
  EXPECT_EQ(site.inPlaceDeactivations, 1);
  platform::ui::IWindow* none = nullptr;
  EXPECT_EQ(inPlace->GetWindow(&none), E_FAIL);
  EXPECT_EQ(backend.LatestDialog(), nullptr) << "the dialog is gone";

  ASSERT_EQ(Activate(site), S_OK);
  EXPECT_EQ(site.inPlaceActivations, 2);
  CHeadlessDialog* again = ControlDialog();
  ASSERT_NE(again, nullptr);
  EXPECT_FALSE(again->IsDestroyed());
  EXPECT_EQ(again->FindListView(orvo::control_ids::kEventList)->ColumnCount(), 4) << "the new window is initialised again";
  // The position comes from the site anew, so the earlier move to 5, 5 is not kept.
  EXPECT_EQ(again->Placement(), Rect::FromXYWH(10, 20, 600, 400));

  ASSERT_EQ(Query<IOleObject>(control.Get())->Close(OLECLOSE_NOSAVE), S_OK);
  EXPECT_EQ(site.inPlaceDeactivations, 2);
  ASSERT_EQ(Query<IOleObject>(control.Get())->SetClientSite(nullptr), S_OK);
  EXPECT_EQ(site.references, 1u) << "the control gives back every reference to the site";
}

// The container's window goes, and the dialog with it, while the control is still in place: the
// control has no window now, draws its placeholder, and a later activation with a new parent
// makes a new dialog and initialises it.
TEST_F(EmbeddingTest, ADialogThatWentWithItsParentCountsAsNoWindow) {
  // A window of its own, so that destroying it leaves the fixture's container for the second
  // activation.
  platform::ui::CHeadlessHostWindow& first = backend.CreateHostWindow(Rect::FromXYWH(0, 0, 700, 500));
  CTestSite site(&first, Rect::FromXYWH(0, 0, 600, 400));
  ASSERT_EQ(Activate(site), S_OK);
  CHeadlessDialog* gone = ControlDialog();
  ASSERT_NE(gone, nullptr);
  // Takes the dialog down as a child, without a call that deactivates the control first.
  first.Destroy();

  platform::ui::IWindow* none = nullptr;
  EXPECT_EQ(Query<IOleWindow>(control.Get())->GetWindow(&none), E_FAIL);
  const auto view = Query<IViewObject>(control.Get());
  platform::ole::CPictureSurface picture(120, 60, Rgb(255, 255, 255));
  const Rect bounds{0, 0, 120, 60};
  ASSERT_EQ(view->Draw(DVASPECT_CONTENT, -1, nullptr, nullptr, nullptr, &picture, &bounds, nullptr, nullptr, 0), S_OK);
  ASSERT_EQ(picture.Texts().size(), 1u);
  EXPECT_EQ(picture.Texts()[0].text, u"ATL Composite Control");

  // The container makes a new window and activates the control again with it as the parent.
  site.window = &container;
  site.position = Rect::FromXYWH(10, 20, 600, 400);
  // Called directly because Activate passes no parent; here the container hands over its new
  // window as one.
  ASSERT_EQ(Query<IOleObject>(control.Get())->DoVerb(OLEIVERB_INPLACEACTIVATE, nullptr, &site, 0, &container, nullptr),
            S_OK);
  CHeadlessDialog* dialog = ControlDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_FALSE(dialog->IsDestroyed());
  EXPECT_EQ(dialog->Parent(), &container);
  EXPECT_TRUE(dialog->IsVisible());
  EXPECT_EQ(dialog->Placement(), Rect::FromXYWH(10, 20, 600, 400));
  EXPECT_EQ(dialog->FindListView(orvo::control_ids::kEventList)->ColumnCount(), 4) << "the new window is initialised";

  ASSERT_EQ(Query<IOleObject>(control.Get())->Close(OLECLOSE_NOSAVE), S_OK);
  ASSERT_EQ(Query<IOleObject>(control.Get())->SetClientSite(nullptr), S_OK);
  EXPECT_EQ(site.references, 1u);
}

// A click in the control makes an object that is only active in place the container's active
// object, once; the focus leaving the control for the container's window is told to the site.
TEST_F(EmbeddingTest, AClickMakesTheControlUiActiveAndTheSiteHearsOfTheFocus) {
  CTestSite site(&container, Rect::FromXYWH(0, 0, 600, 400));
  ASSERT_EQ(Activate(site), S_OK);
  ASSERT_EQ(site.uiActivations, 0);
  CHeadlessDialog* dialog = ControlDialog();
  ASSERT_NE(dialog, nullptr);
  // Activation used the in-place verb alone, so the first click has to raise the UI activation.
  ASSERT_TRUE(dialog->FindListView(orvo::control_ids::kEventList)->Click());
  EXPECT_EQ(site.uiActivations, 1);
  EXPECT_TRUE(dialog->HasFocus() || dialog->FocusedChild() != nullptr);
  ASSERT_TRUE(dialog->FindListView(orvo::control_ids::kEventList)->Click());
  EXPECT_EQ(site.uiActivations, 1) << "an active object stays active";
  EXPECT_TRUE(site.focusNotices.empty());

  dialog->FindListView(orvo::control_ids::kEventList)->SetFocus();
  // The focus goes from a child of the control to a window outside it, and the site gets a single
  // notice, with false for focus lost.
  container.SetFocus();
  EXPECT_EQ(site.focusNotices, std::vector<bool>{false});

  ASSERT_EQ(Query<IOleObject>(control.Get())->Close(OLECLOSE_NOSAVE), S_OK);
  ASSERT_EQ(Query<IOleObject>(control.Get())->SetClientSite(nullptr), S_OK);
  EXPECT_EQ(site.references, 1u);
}

TEST_F(EmbeddingTest, ASiteThatRefusesInPlaceActivationGetsNoWindow) {
  CTestSite site(&container, Rect::FromXYWH(0, 0, 100, 100));
  site.allowInPlace = false;
  // Refused before the activation starts, so the site counts no activation and has nothing to end.
  EXPECT_EQ(Activate(site), E_FAIL);
  EXPECT_EQ(ControlDialog(), nullptr);
  EXPECT_EQ(site.inPlaceActivations, 0);
  site.allowInPlace = true;
  site.window = nullptr;
  // The site now agrees but has no window to offer, so the activation begins and then fails at the
  // dialog; the site must get a matching deactivation.
  EXPECT_EQ(Activate(site), E_FAIL);
  EXPECT_EQ(site.inPlaceDeactivations, 1) << "a failed window creation ends the activation";
  Query<IOleObject>(control.Get())->SetClientSite(nullptr);
  EXPECT_EQ(site.references, 1u);
  EXPECT_EQ(Query<IOleObject>(control.Get())->DoVerb(OLEIVERB_SHOW, nullptr, nullptr, 0, nullptr, nullptr),
            E_UNEXPECTED)
      << "no site, no activation";
}

TEST_F(EmbeddingTest, TheAmbientBackgroundColourPaintsTheDialogUnlessHighContrast) {
  CTestSite site(&container, Rect::FromXYWH(0, 0, 600, 400));
  site.backColour = 0x00102030;
  ASSERT_EQ(Activate(site), S_OK);
  CHeadlessDialog* dialog = ControlDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->BackgroundColour(), Rgb(0x30, 0x20, 0x10));
  const auto oleControl = Query<IOleControl>(control.Get());

  // A system colour is translated through the window system.
  backend.SetSysColor(5, Rgb(1, 2, 3));
  // The top byte 0x80 marks an index into the system colours, here 5, the entry set above.
  site.backColour = 0x80000005;
  const int redraws = dialog->RedrawCount();
  EXPECT_EQ(oleControl->OnAmbientPropertyChange(DISPID_AMBIENT_BACKCOLOR), S_OK);
  EXPECT_EQ(dialog->BackgroundColour(), Rgb(1, 2, 3));
  EXPECT_EQ(dialog->RedrawCount(), redraws + 1);

  // Other ambient properties change nothing.
  site.backColour = 0x00FFFFFF;
  // The site's colour is white by now, so both an extra read and a changed dialog would show.
  const int reads = site.ambientReads;
  for (const DISPID other : {-704, -702, 0}) EXPECT_EQ(oleControl->OnAmbientPropertyChange(other), S_OK);
  EXPECT_EQ(site.ambientReads, reads);
  EXPECT_EQ(dialog->BackgroundColour(), Rgb(1, 2, 3));
  EXPECT_EQ(dialog->RedrawCount(), redraws + 1);

  // High contrast drops the site's colour altogether: no value means the dialog paints with its
  // default colours.
  backend.SetHighContrast(true);
  EXPECT_EQ(oleControl->OnAmbientPropertyChange(DISPID_AMBIENT_BACKCOLOR), S_OK);
  EXPECT_EQ(dialog->BackgroundColour(), std::nullopt);
  backend.SetHighContrast(false);

  // A container without ambient properties leaves the default dialog colours.
  site.ambientAvailable = false;
  EXPECT_EQ(oleControl->OnAmbientPropertyChange(DISPID_AMBIENT_BACKCOLOR), S_OK);
  EXPECT_EQ(dialog->BackgroundColour(), std::nullopt);
  site.ambientAvailable = true;
  site.backColour.reset();
  EXPECT_EQ(oleControl->OnAmbientPropertyChange(DISPID_AMBIENT_BACKCOLOR), S_OK);
  EXPECT_EQ(dialog->BackgroundColour(), std::nullopt);

  Query<IOleObject>(control.Get())->Close(OLECLOSE_NOSAVE);
  Query<IOleObject>(control.Get())->SetClientSite(nullptr);
}

TEST_F(EmbeddingTest, WithoutAWindowAChangeIsAViewChangeForTheContainer) {
  CTestSite site(&container, Rect::FromXYWH(0, 0, 600, 400));
  CTestAdviseSink sink;
  const auto view = Query<IViewObjectEx>(control.Get());
  ASSERT_EQ(view->SetAdvise(DVASPECT_CONTENT, 0, &sink), S_OK);
  Query<IOleObject>(control.Get())->SetClientSite(&site);
  // With no dialog to repaint, the control reports the change to the sink, and the container can
  // ask for a new drawing.
  EXPECT_EQ(Query<IOleControl>(control.Get())->OnAmbientPropertyChange(DISPID_AMBIENT_BACKCOLOR), S_OK);
  EXPECT_EQ(sink.viewChanges, 1);
  EXPECT_EQ(sink.lastAspect, DVASPECT_CONTENT);
  const SIZEL size{100, 100};
  Query<IOleObject>(control.Get())->SetExtent(DVASPECT_CONTENT, &size);
  EXPECT_EQ(sink.viewChanges, 2) << "the control recomposes on resize";

  DWORD aspects = 0;
  ComPtr<IAdviseSink> advised;
  ASSERT_EQ(view->GetAdvise(&aspects, nullptr, advised.ReleaseAndGetAddressOf()), S_OK);
  EXPECT_EQ(advised.Get(), &sink);
  // GetAdvise added a reference of its own; it has to go before the count can return to 1.
  advised.Reset();
  ASSERT_EQ(view->SetAdvise(DVASPECT_CONTENT, 0, nullptr), S_OK);
  EXPECT_EQ(sink.references, 1u);
  Query<IOleObject>(control.Get())->SetClientSite(nullptr);
}

TEST_F(EmbeddingTest, DrawsThePlaceholderOnlyWhileItHasNoWindow) {
  backend.SetSysColor(platform::ui::COLOR_WINDOWTEXT, Rgb(0, 0, 200));
  const auto view = Query<IViewObject>(control.Get());
  platform::ole::CPictureSurface picture(120, 60, Rgb(255, 255, 255));
  // Right and bottom lie outside the rectangle, so its last pixels are at x = 109 and y = 54.
  const Rect bounds{10, 5, 110, 55};
  ASSERT_EQ(view->Draw(DVASPECT_CONTENT, -1, nullptr, nullptr, nullptr, &picture, &bounds, nullptr, nullptr, 0), S_OK);

  const auto& pixels = picture.Pixels();
  const platform::ui::ColorRef white = Rgb(255, 255, 255), black = Rgb(0, 0, 0), grey = Rgb(128, 128, 128);
  // The probes cover the black border at the corners, the grey area inside from 11, 6 to 108, 53,
  // and white just beyond the edges.
  const struct {
    int x, y;
    platform::ui::ColorRef colour;
  } probes[] = {{9, 5, white},  {10, 4, white},  {10, 5, black},  {109, 5, black}, {10, 54, black},
                {109, 54, black}, {110, 30, white}, {60, 55, white}, {11, 6, grey},   {108, 53, grey},
                {60, 30, grey}};
  for (const auto& p : probes) EXPECT_EQ(pixels.At(p.x, p.y), p.colour) << p.x << "," << p.y;

  ASSERT_EQ(picture.Texts().size(), 1u);
  const platform::ole::PictureText& text = picture.Texts()[0];
  EXPECT_EQ(text.text, u"ATL Composite Control");
  EXPECT_EQ(text.rect, bounds);
  EXPECT_EQ(text.format, platform::ole::DT_CENTER | platform::ole::DT_VCENTER | platform::ole::DT_SINGLELINE);
  EXPECT_EQ(text.colour, Rgb(0, 0, 200));
  EXPECT_EQ(text.backgroundMode, platform::ole::BackgroundMode::Transparent);

  EXPECT_EQ(view->Draw(DVASPECT_ICON, -1, nullptr, nullptr, nullptr, &picture, &bounds, nullptr, nullptr, 0),
            DV_E_DVASPECT);

  CTestSite site(&container, Rect::FromXYWH(0, 0, 600, 400));
  ASSERT_EQ(Activate(site), S_OK);
  // A fresh surface, as the first one already carries the placeholder; equal pixels then show that
  // nothing was drawn.
  platform::ole::CPictureSurface active(120, 60, white);
  ASSERT_EQ(view->Draw(DVASPECT_CONTENT, -1, nullptr, nullptr, nullptr, &active, &bounds, nullptr, nullptr, 0), S_OK);
  EXPECT_EQ(active.Pixels(), platform::ole::CPictureSurface(120, 60, white).Pixels());
  EXPECT_TRUE(active.Texts().empty());
  Query<IOleObject>(control.Get())->Close(OLECLOSE_NOSAVE);
  Query<IOleObject>(control.Get())->SetClientSite(nullptr);
}

TEST_F(EmbeddingTest, ReportsViewStatusHitsMiscStatusPagesAndQuickActivation) {
  const auto view = Query<IViewObjectEx>(control.Get());
  DWORD status = 99;
  ASSERT_EQ(view->GetViewStatus(&status), S_OK);
  EXPECT_EQ(status, 0u);
  const Rect bounds{0, 0, 100, 50};
  // The hit area is half open: 99, 49 is the last point inside 100 x 50, and x = 100 is outside.
  // The icon aspect fails but still writes HITRESULT_OUTSIDE.
  const struct {
    DWORD aspect;
    platform::ui::Point point;
    HRESULT result;
    DWORD hit;
  } hits[] = {{DVASPECT_CONTENT, {0, 0}, S_OK, HITRESULT_HIT},
              {DVASPECT_CONTENT, {99, 49}, S_OK, HITRESULT_HIT},
              {DVASPECT_CONTENT, {100, 10}, S_OK, HITRESULT_OUTSIDE},
              {DVASPECT_CONTENT, {-1, 10}, S_OK, HITRESULT_OUTSIDE},
              {DVASPECT_ICON, {10, 10}, E_FAIL, HITRESULT_OUTSIDE}};
  for (const auto& h : hits) {
    DWORD hit = 99;
    EXPECT_EQ(view->QueryHitPoint(h.aspect, &bounds, h.point, 0, &hit), h.result) << h.point.x << "," << h.point.y;
    EXPECT_EQ(hit, h.hit) << h.point.x << "," << h.point.y;
  }

  DWORD misc = 0;
  ASSERT_EQ(Query<IOleObject>(control.Get())->GetMiscStatus(DVASPECT_CONTENT, &misc), S_OK);
  EXPECT_EQ(misc, 131473u);

  // Starts with one entry to show that the call empties the list: the control offers no property
  // pages.
  CAUUID pages{{CLSID_OrvoDiagnosticControl}};
  ASSERT_EQ(Query<ISpecifyPropertyPages>(control.Get())->GetPages(&pages), S_OK);
  EXPECT_TRUE(pages.elems.empty());

  CTestSite site(&container, Rect::FromXYWH(0, 0, 600, 400));
  CTestAdviseSink sink;
  // Quick activation hands over site and sink and returns the status words in one call; the misc
  // status must match the answer of GetMiscStatus.
  QACONTAINER offered;
  offered.pClientSite = &site;
  offered.pAdviseSink = &sink;
  QACONTROL answer;
  answer.dwViewStatus = 99;
  ASSERT_EQ(Query<IQuickActivate>(control.Get())->QuickActivate(&offered, &answer), S_OK);
  EXPECT_EQ(answer.dwMiscStatus, 131473u);
  EXPECT_EQ(answer.dwViewStatus, 0u);
  ComPtr<IOleClientSite> given;
  Query<IOleObject>(control.Get())->GetClientSite(given.ReleaseAndGetAddressOf());
  EXPECT_EQ(given.Get(), static_cast<IOleClientSite*>(&site));
  // GetClientSite gave out a reference of its own, which would keep the site's count above 1.
  given.Reset();
  Query<IOleObject>(control.Get())->SetClientSite(nullptr);
  Query<IViewObject>(control.Get())->SetAdvise(0, 0, nullptr);
  EXPECT_EQ(site.references, 1u);
  EXPECT_EQ(sink.references, 1u);
}

TEST_F(EmbeddingTest, DescribesItsClassAndItsInterfaceForLateBinding) {
  ComPtr<ITypeInfo> classInfo;
  ASSERT_EQ(Query<IProvideClassInfo2>(control.Get())->GetClassInfo(classInfo.ReleaseAndGetAddressOf()), S_OK);
  TypeAttr attr;
  ASSERT_EQ(classInfo->GetTypeAttr(&attr), S_OK);
  EXPECT_EQ(attr.guid, CLSID_OrvoDiagnosticControl);
  EXPECT_EQ(attr.typekind, TKIND_COCLASS);
  EXPECT_EQ(attr.cImplTypes, 4);

  // Filled with a real identifier so that the zeroed result can be seen; the class has no default
  // source interface to name.
  GUID source = CLSID_OrvoDiagnosticControl;
  EXPECT_EQ(Query<IProvideClassInfo2>(control.Get())->GetGUID(GUIDKIND_DEFAULT_SOURCE_DISP_IID, &source), E_FAIL);
  EXPECT_EQ(source, GUID{});

  // The dispatch part of the control's interface serves that interface's type information.
  const auto dispatch = Query<IDispatch>(control.Get());
  std::uint32_t count = 0;
  ASSERT_EQ(dispatch->GetTypeInfoCount(&count), S_OK);
  EXPECT_EQ(count, 1u);
  ComPtr<ITypeInfo> interfaceInfo;
  // With a count of 1 the valid index is 0; it describes the interface itself, not the class that
  // GetClassInfo described above.
  ASSERT_EQ(dispatch->GetTypeInfo(0, 0, interfaceInfo.ReleaseAndGetAddressOf()), S_OK);
  ASSERT_EQ(interfaceInfo->GetTypeAttr(&attr), S_OK);
  EXPECT_EQ(attr.guid, IID_IOrvoDiagnosticControl);
}

}  // namespace
