/*
 * Exercises a feature host through its COM-style interface, calling it directly, through late
 * binding and through a wrapper that injects faults. Every fixture test starts with a host built
 * from the same small module text. Requests for data objects pass a names array and a values array
 * that the host overwrites with its reply, so an array that has been answered is no longer a
 * request. Results come on two channels: the HRESULT says whether the call worked, and the error
 * out-parameter whether the operation was accepted. Callbacks count their own references, which
 * lets the tests check what the host holds after registering, unregistering, closing and being
 * destroyed.
 */
#include "host/file_feature_host.h"

#include <gtest/gtest.h>

#include <functional>

#include "host/data_object_replies.h"
#include "host/module_data_file.h"
#include "host/string_array.h"
#include "platform/com/com_error.h"
#include "platform/com/safe_array.h"
#include "platform/com/safe_array_faults.h"
#include "tests/support/counted_unknown.h"
#include "tests/support/fault_injecting_feature_host.h"
#include "tests/support/read_module_data.h"

namespace orvo::host {
namespace {

using platform::BStr;
using platform::ComPtr;
using platform::Variant;
using Texts = std::vector<std::u16string>;

// Later expectations rest on this text: its single entry and two languages give the logged counts
// 1 and 2, and the Name is the first value of the Personality reply and the module name.
constexpr const char* kModule = R"({
  "personality": {"Name": "Orvo CX-240", "ProductCode": "OCX-2040-1AA", "SWRelease": "V3.1.4",
                  "Rack": 0, "Slot": 2},
  "languages": ["ENGLISH", "GERMAN"],
  "timeDiff": 2,
  "entries": [
    {"timestamp": "2009-03-07T14:05:09.123", "eventId": "4302", "hex": "4302FE01C40100000A3B0000",
     "texts": {"ENGLISH": {"short": "Program cycle watchdog armed", "long": "Watchdog armed"},
               "GERMAN": {"short": "Ablaufüberwachung aktiviert", "long": "Überwachung aktiv"}}}
  ]
})";

// A feature's callback that counts its references and records what the host told it.
class CCountedCallback final : public IFeatureCallback {
 public:
  // Starts at 1 for the test that owns the object on its stack, so a count of 2 means one
  // reference is held elsewhere.
  ULONG references = 1;
  std::vector<std::int32_t> closed;
  int notifications = 0;
  HRESULT closeResult = S_OK;
  // Runs inside CloseFeature, which lets a test act on the host while the host is still in the
  // middle of closing its features.
  std::function<void()> onClose;

  // Clears the result before looking at the interface id, so a refused query leaves null and not a
  // stale pointer.
  HRESULT QueryInterface(const IID& iid, void** object) override {
    if (!object) return E_POINTER;
    *object = nullptr;
    if (iid != IUnknown::Iid && iid != IDispatch::Iid && iid != IFeatureCallback::Iid) return E_NOINTERFACE;
    *object = static_cast<IFeatureCallback*>(this);
    // The reference belongs to the caller, who has to release it, as COM requires of a successful
    // query.
    AddRef();
    return S_OK;
  }
  ULONG AddRef() override { return ++references; }
  // Deletes nothing at zero, because the object lives on a test's stack. The fixture's host
  // outlives the locals of a test body, and a destroyed host releases its registrations. A test
  // that registers such a callback must therefore unregister it, close the features or drop the
  // host before the body ends, or the host would call Release on a dead object.
  ULONG Release() override { return --references; }
  HRESULT GetTypeInfoCount(std::uint32_t* count) override {
    *count = 0;
    return S_OK;
  }
  HRESULT GetTypeInfo(std::uint32_t, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT GetIDsOfNames(const IID&, const std::u16string*, std::uint32_t, LCID, DISPID*) override { return E_NOTIMPL; }
  HRESULT Invoke(DISPID, const IID&, LCID, std::uint16_t, DispParams*, Variant*) override { return E_NOTIMPL; }
  HRESULT NotifyFeature(std::int32_t, const Variant&) override {
    ++notifications;
    return S_OK;
  }
  // Records the value before running onClose, and reads closeResult after it, so a hook could
  // still change the result that the host sees.
  HRESULT CloseFeature(std::int32_t value) override {
    closed.push_back(value);
    if (onClose) onClose();
    return closeResult;
  }
};

class FeatureHostTest : public testing::Test {
 protected:
  // Faults are armed through free functions and not on the fixture, so one left over from a test
  // could otherwise fail array calls in the next.
  void TearDown() override { platform::ClearSafeArrayFaults(); }

  ComPtr<CFeatureHost> host = CFeatureHost::Create(std::make_shared<const ModuleData>(test::Succeeded(ParseModuleData(kModule, "m"))));
  // Names and values form a request together: the attribute Language at index 0 of one array has
  // its value GERMAN at index 0 of the other.
  Variant names = MakeStringArray({u"Language"});
  Variant values = MakeStringArray({u"GERMAN"});
  // Neither of the codes 0 and 1 that the host reports, so an error that was not written shows up
  // in a comparison.
  std::int32_t error = -1;
};

TEST_F(FeatureHostTest, ServesDataObjectsAsStringArrays) {
  for (const std::u16string object : {u"Diagnostic", u"Diagnostic_Ex", u"DiagnosticLanguage", u"Personality"}) {
    // The previous round left its reply in both arrays, so the request has to be built anew for
    // the next object.
    names = MakeStringArray({u"Language"});
    values = MakeStringArray({u"GERMAN"});
    EXPECT_EQ(host->GetDataObject(BStr(object), &names, &values, &error), S_OK);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(names.Type(), VT_ARRAY | VT_BSTR);
    EXPECT_EQ(values.Type(), VT_ARRAY | VT_BSTR);
    // The expected reply comes from the same builder function over the host's own data. This
    // checks that a reply passes through the arrays unchanged, not that its content is right.
    const AttributeReply expected = BuildDataObjectReply(host->Data(), object, u"GERMAN");
    EXPECT_EQ(ReadStringArray(names), expected.names);
    EXPECT_EQ(ReadStringArray(values), expected.values);
  }
  // The arrays still hold the last reply of the loop, that for Personality, whose first value is
  // the module's Name.
  EXPECT_EQ(ReadStringArray(values)[0], u"Orvo CX-240");
}

// Requests that alternate between data objects and languages each get their own reply.
TEST_F(FeatureHostTest, EachRequestIsAnsweredForItsOwnObjectAndLanguage) {
  // The order matters: the steps change the language alone, then the object alone, then go back to
  // an earlier pair, and the last two are identical. A reply reused for the wrong object or
  // language would show up at one of these changes.
  const std::pair<std::u16string, std::u16string> requests[] = {
      {u"Diagnostic", u"ENGLISH"}, {u"Diagnostic", u"GERMAN"}, {u"Diagnostic_Ex", u"GERMAN"},
      {u"Diagnostic", u"GERMAN"},  {u"Diagnostic", u"ENGLISH"}, {u"Diagnostic", u"ENGLISH"}};
  for (const auto& [object, language] : requests) {
    names = MakeStringArray({u"Language"});
    values = MakeStringArray({language});
    ASSERT_EQ(host->GetDataObject(BStr(object), &names, &values, &error), S_OK);
    ASSERT_EQ(error, 0);
    const AttributeReply expected = BuildDataObjectReply(host->Data(), object, language);
    EXPECT_EQ(ReadStringArray(names), expected.names);
    EXPECT_EQ(ReadStringArray(values), expected.values) << std::string(object.begin(), object.end());
  }
}

// The reply last served stays readable for that very request only, until the data is replaced.
TEST_F(FeatureHostTest, KeepsTheLastReplyForItsOwnObjectAndLanguage) {
  names = MakeStringArray({u"Language"});
  values = MakeStringArray({u"GERMAN"});
  ASSERT_EQ(host->GetDataObject(BStr(u"Diagnostic"), &names, &values, &error), S_OK);
  // A copy of the log entry, used as the key for the lookups below and varied there one field at a
  // time.
  const HostCall served = host->Calls().back();
  const SharedAttributeReply* kept = host->KeptReply(served);
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(kept->names.size(), BuildDataObjectReply(host->Data(), u"Diagnostic", u"GERMAN").names.size());
  EXPECT_EQ(kept->values.back().View(), BuildDataObjectReply(host->Data(), u"Diagnostic", u"GERMAN").values.back());
  HostCall english = served;
  english.language = u"ENGLISH";
  EXPECT_EQ(host->KeptReply(english), nullptr);
  HostCall extended = served;
  extended.dataObject = u"Diagnostic_Ex";
  EXPECT_EQ(host->KeptReply(extended), nullptr);
  // Even with the same object and language, the lookup must now find nothing, since the reply was
  // built from data the host has let go.
  host->ReplaceData(nullptr);
  EXPECT_EQ(host->KeptReply(served), nullptr);
}

TEST_F(FeatureHostTest, ReplacedDataIsServedFromTheNextRequest) {
  // The 11 is the length of "Orvo CX-240", and the new name is just as long, so the rest of the
  // module text stays as it was.
  const std::string changed = std::string(kModule).replace(std::string(kModule).find("Orvo CX-240"), 11, "Orvo CX-200");
  EXPECT_EQ(host->GetDataObject(BStr(u"Personality"), &names, &values, &error), S_OK);
  EXPECT_EQ(ReadStringArray(values)[0], u"Orvo CX-240");
  host->ReplaceData(std::make_shared<const ModuleData>(test::Succeeded(ParseModuleData(changed, "changed"))));
  // The arrays passed in here are the previous reply and not a Language request; the Personality
  // is expected to be served all the same.
  EXPECT_EQ(host->GetDataObject(BStr(u"Personality"), &names, &values, &error), S_OK);
  EXPECT_EQ(ReadStringArray(values)[0], u"Orvo CX-200");
  // Without data the Personality still has its value at index 0, but empty, so a reader can index
  // the reply without a special case.
  host->ReplaceData(nullptr);
  EXPECT_EQ(host->GetDataObject(BStr(u"Personality"), &names, &values, &error), S_OK);
  EXPECT_EQ(ReadStringArray(values)[0], u"");
}

// Object names are matched with their case: "diagnostic" is unknown. The call itself returns S_OK
// and reports error 1, and the caller's arrays keep the request.
TEST_F(FeatureHostTest, ErrorsLeaveTheRequestInPlace) {
  EXPECT_EQ(host->GetDataObject(BStr(u"diagnostic"), &names, &values, &error), S_OK);
  EXPECT_EQ(error, 1);
  EXPECT_EQ(ReadStringArray(names), Texts{u"Language"});
  EXPECT_EQ(ReadStringArray(values), Texts{u"GERMAN"});

  test::CFaultInjectingFeatureHost faulty(host);
  // Bound to one object name: Personality fails with the given code, while DiagnosticLanguage is
  // still served through the same wrapper.
  faulty.FailDataObject(u"Personality", 5);
  EXPECT_EQ(faulty.GetDataObject(BStr(u"Personality"), &names, &values, &error), S_OK);
  EXPECT_EQ(error, 5);
  EXPECT_EQ(ReadStringArray(names), Texts{u"Language"});
  EXPECT_EQ(faulty.GetDataObject(BStr(u"DiagnosticLanguage"), &names, &values, &error), S_OK);
  EXPECT_EQ(error, 0);

  // Applies to the operation whatever the object: DiagnosticLanguage, served a moment ago, now
  // reports 3.
  faulty.SetOperationError(HostOperation::GetDataObject, 3);
  EXPECT_EQ(faulty.GetDataObject(BStr(u"DiagnosticLanguage"), &names, &values, &error), S_OK);
  EXPECT_EQ(error, 3);

  faulty.ClearFaults();
  EXPECT_EQ(faulty.GetDataObject(BStr(u"Personality"), &names, &values, &error), S_OK);
  EXPECT_EQ(error, 0);
}

// Covers the two kinds of injected failure. FailOperation makes the HRESULT fail, while
// SetOperationError returns S_OK with an error code. In both cases the registration must not reach
// the real host, so its count stays 0 and the callback keeps its single reference.
TEST_F(FeatureHostTest, InjectedResultsFailTheOperation) {
  CCountedCallback callback;
  std::int32_t cookie = 0;
  test::CFaultInjectingFeatureHost faulty(host);
  faulty.FailOperation(HostOperation::GetDataObject, E_FAIL);
  faulty.FailOperation(HostOperation::RegisterCallback, E_UNEXPECTED);
  EXPECT_EQ(faulty.GetDataObject(BStr(u"Diagnostic"), &names, &values, &error), E_FAIL);
  EXPECT_EQ(ReadStringArray(names), Texts{u"Language"});
  EXPECT_EQ(faulty.RegisterCallback(&callback, &cookie, &error), E_UNEXPECTED);
  EXPECT_EQ(host->RegistrationCount(), 0u);
  EXPECT_EQ(callback.references, 1u);
  // Failed calls are still calls.
  EXPECT_EQ(faulty.Received().size(), 2u);

  faulty.ClearFaults();
  faulty.SetOperationError(HostOperation::RegisterCallback, 1);
  EXPECT_EQ(faulty.RegisterCallback(&callback, &cookie, &error), S_OK);
  EXPECT_EQ(error, 1);
  EXPECT_EQ(host->RegistrationCount(), 0u);
  EXPECT_EQ(callback.references, 1u);
}

// The arrays must be replaced only once the whole reply exists; when creating one fails, the
// caller still finds the request in them.
TEST_F(FeatureHostTest, PlatformFailureWhileReplyingIsAFailingResult) {
  platform::FailSafeArrayCall(platform::SafeArrayCall::Create);
  EXPECT_EQ(host->GetDataObject(BStr(u"Diagnostic"), &names, &values, &error), E_OUTOFMEMORY);
  EXPECT_EQ(ReadStringArray(names), Texts{u"Language"});
  EXPECT_EQ(ReadStringArray(values), Texts{u"GERMAN"});
  // The connect arguments fail as a result, not as an exception out of the host.
  platform::FailSafeArrayCall(platform::SafeArrayCall::Create, 1);
  const platform::CExpected<Variant> lists = host->AttributeNameListsArgument();
  ASSERT_FALSE(lists);
  // 0x8007000E is the value of E_OUTOFMEMORY, the same failure that the request above returned as
  // its HRESULT.
  EXPECT_EQ(lists.Error(), "component error 0x8007000E");
  platform::FailSafeArrayCall(platform::SafeArrayCall::Create);
  // This local hides the fixture's names for the rest of the body, so the request arrays have to
  // be checked before this point.
  const platform::CExpected<Variant> names = host->DataObjectNamesArgument();
  ASSERT_FALSE(names);
  EXPECT_EQ(names.Error(), "component error 0x8007000E");
}

TEST_F(FeatureHostTest, CallsAreLoggedInOrder) {
  CCountedCallback callback;
  std::int32_t cookie = 0;
  // Arrays without a Language attribute make the host log an empty language. The first call then
  // fills them with its reply, and that is what SetDataObject receives at the end.
  Variant noNames = MakeStringArray({}), noValues = MakeStringArray({});
  host->GetDataObject(BStr(u"DiagnosticLanguage"), &noNames, &noValues, &error);
  host->GetDataObject(BStr(u"Diagnostic"), &names, &values, &error);
  host->RegisterCallback(&callback, &cookie, &error);
  // Also gives back the reference to the local callback before the body ends.
  host->UnregisterCallback(cookie, &error);
  host->ShowStatusText(BStr(u"Reading"));
  BStr moduleName;
  host->GetModuleName(&moduleName);
  host->SetDataObject(BStr(u"Personality"), noNames, noValues, &error);

  const std::vector<HostCall>& calls = host->Calls();
  ASSERT_EQ(calls.size(), 7u);
  const HostOperation expected[] = {HostOperation::GetDataObject,    HostOperation::GetDataObject,
                                    HostOperation::RegisterCallback, HostOperation::UnregisterCallback,
                                    HostOperation::ShowStatusText,   HostOperation::GetModuleName,
                                    HostOperation::SetDataObject};
  for (std::size_t i = 0; i < calls.size(); ++i) EXPECT_EQ(calls[i].operation, expected[i]) << i;
  EXPECT_EQ(calls[0].dataObject, u"DiagnosticLanguage");
  EXPECT_EQ(calls[0].language, u"");
  EXPECT_EQ(calls[1].dataObject, u"Diagnostic");
  EXPECT_EQ(calls[1].language, u"GERMAN");
  // The cookie is chosen during the call, so the entry for RegisterCallback has to carry the value
  // handed out and not the 0 passed in. The entry for UnregisterCallback carries the one received.
  EXPECT_EQ(calls[2].cookie, cookie);
  EXPECT_EQ(calls[3].cookie, cookie);
  EXPECT_EQ(calls[4].text, u"Reading");
  EXPECT_EQ(calls[6].dataObject, u"Personality");
  EXPECT_EQ(HostOperationName(calls[3].operation), "UnregisterCallback");

  host->ClearCalls();
  EXPECT_TRUE(host->Calls().empty());
}

TEST_F(FeatureHostTest, EachServedReplyLogsTheCountItClaimed) {
  Variant noNames = MakeStringArray({}), noValues = MakeStringArray({});
  host->GetDataObject(BStr(u"Diagnostic"), &names, &values, &error);
  host->GetDataObject(BStr(u"DiagnosticLanguage"), &noNames, &noValues, &error);
  host->GetDataObject(BStr(u"Personality"), &noNames, &noValues, &error);
  host->GetDataObject(BStr(u"diagnostic"), &noNames, &noValues, &error);
  // A request without arrays has nowhere to put a reply; it is still logged, with a count of 0 in
  // the fifth place.
  host->GetDataObject(BStr(u"Diagnostic"), nullptr, nullptr, &error);
  platform::FailSafeArrayCall(platform::SafeArrayCall::Create);
  host->GetDataObject(BStr(u"Diagnostic"), &names, &values, &error);

  const std::vector<HostCall>& calls = host->Calls();
  ASSERT_EQ(calls.size(), 6u);
  // One entry, two languages; the personality claims no count, an unknown name and a failed
  // reply served nothing.
  const std::int32_t expected[] = {1, 2, 0, 0, 0, 0};
  for (std::size_t i = 0; i < calls.size(); ++i) EXPECT_EQ(calls[i].servedCount, expected[i]) << i;
}

// Traces the count of one callback registered twice: 1 of its own, 3 after two registrations, 2
// after one cookie is returned, 1 once the host is gone. A registration is identified by its
// cookie and not by the object, so returning cookie1 leaves cookie3 valid.
TEST_F(FeatureHostTest, RegistrationsHoldAReferenceUnderAFreshCookie) {
  CCountedCallback first, second;
  std::int32_t cookie1 = 0, cookie2 = 0, cookie3 = 0;
  ASSERT_EQ(host->RegisterCallback(&first, &cookie1, &error), S_OK);
  EXPECT_EQ(error, 0);
  ASSERT_EQ(host->RegisterCallback(&second, &cookie2, &error), S_OK);
  ASSERT_EQ(host->RegisterCallback(&first, &cookie3, &error), S_OK);
  EXPECT_GE(cookie1, 1);
  EXPECT_NE(cookie1, cookie2);
  EXPECT_NE(cookie2, cookie3);
  EXPECT_NE(cookie1, cookie3);
  EXPECT_EQ(first.references, 3u);
  EXPECT_EQ(second.references, 2u);
  EXPECT_EQ(host->RegistrationCount(), 3u);

  EXPECT_EQ(host->UnregisterCallback(cookie1, &error), S_OK);
  EXPECT_EQ(error, 0);
  EXPECT_EQ(first.references, 2u);
  EXPECT_FALSE(host->IsRegistered(cookie1));
  EXPECT_TRUE(host->IsRegistered(cookie3));
  // A cookie already returned, zero, a negative number and one not handed out are refused alike.
  for (const std::int32_t unknown : {cookie1, 0, -1, 999}) {
    // Reset so that the 1 expected below must have been written by this very call.
    error = 0;
    EXPECT_EQ(host->UnregisterCallback(unknown, &error), S_OK);
    EXPECT_EQ(error, 1);
  }
  std::int32_t cookie = 0;
  // A null callback is refused through the error code, with S_OK as the result. The two
  // registrations left are those under cookie2 and cookie3.
  EXPECT_EQ(host->RegisterCallback(nullptr, &cookie, &error), S_OK);
  EXPECT_EQ(error, 1);
  EXPECT_EQ(host->RegistrationCount(), 2u);

  // A destroyed host gives back what it held.
  host = nullptr;
  EXPECT_EQ(first.references, 1u);
  EXPECT_EQ(second.references, 1u);
}

TEST_F(FeatureHostTest, OwnerNotifiesAndClosesTheFeatures) {
  CCountedCallback first, second;
  std::int32_t cookie1 = 0, cookie2 = 0;
  host->RegisterCallback(&first, &cookie1, &error);
  host->RegisterCallback(&second, &cookie2, &error);
  EXPECT_EQ(host->NotifyFeatures(3, Variant()), S_OK);
  EXPECT_EQ(first.notifications, 1);
  EXPECT_EQ(second.notifications, 1);
  EXPECT_EQ(host->RegistrationCount(), 2u);

  // The first callback fails on purpose: the second must still be closed, the failure must still
  // be returned, and both registrations must still be dropped.
  first.closeResult = E_FAIL;
  EXPECT_EQ(host->CloseFeatures(0), E_FAIL);
  EXPECT_EQ(first.closed, std::vector<std::int32_t>{0});
  EXPECT_EQ(second.closed, std::vector<std::int32_t>{0});
  EXPECT_EQ(host->RegistrationCount(), 0u);
  EXPECT_EQ(first.references, 1u);
  EXPECT_EQ(second.references, 1u);
  // Closing made the cookies void, so a feature that unregisters afterwards gets error 1.
  EXPECT_EQ(host->UnregisterCallback(cookie2, &error), S_OK);
  EXPECT_EQ(error, 1);
}

TEST_F(FeatureHostTest, AFeatureMayReleaseTheHostWhileClosing) {
  // The fixture's own host is already counted here, which is why the end of the test expects one
  // fewer.
  const int before = CFeatureHost::LiveObjects();
  CCountedCallback callback;
  std::int32_t cookie = 0;
  host->RegisterCallback(&callback, &cookie, &error);
  // The feature holds the only reference and lets it go when it is closed.
  CFeatureHost* held = host.Detach();
  callback.onClose = [held] { held->Release(); };
  // The host loses its last outside reference in the middle of this call, yet the call must still
  // return its result and give up the registration. After it, held must not be used, so the checks
  // read the static counter and the callback.
  EXPECT_EQ(held->CloseFeatures(7), S_OK);
  EXPECT_EQ(CFeatureHost::LiveObjects(), before - 1);
  EXPECT_EQ(callback.references, 1u);
}

// Follows the count by number: 1 from Create, 4 after three successful queries, 5 after AddRef,
// then 4, 3, 2 and 1 from the releases, and the pointer gives up the last.
TEST_F(FeatureHostTest, ReferencesCountAndTheLastReleaseDestroys) {
  const int before = CFeatureHost::LiveObjects();
  ComPtr<CFeatureHost> other = CFeatureHost::Create(nullptr);
  EXPECT_EQ(CFeatureHost::LiveObjects(), before + 1);
  void* object = nullptr;
  for (const IID& iid : {IUnknown::Iid, IDispatch::Iid, IFeatureHost::Iid}) {
    ASSERT_EQ(other->QueryInterface(iid, &object), S_OK);
    // The three ids must give one and the same address; COM identifies an object by comparing the
    // pointers it returns for IUnknown.
    EXPECT_EQ(object, static_cast<IFeatureHost*>(other.Get()));
  }
  EXPECT_EQ(other->AddRef(), 5u);
  int unrelated = 0;
  // A non-null value beforehand makes it visible that a refused query clears the pointer.
  object = &unrelated;
  EXPECT_EQ(other->QueryInterface(IFeatureCallback::Iid, &object), E_NOINTERFACE);
  EXPECT_EQ(object, nullptr);
  // Starting at 4 also proves that the refused query added no reference. The counter is unsigned,
  // and the loop ends at 0 without wrapping.
  for (ULONG remaining = 4; remaining >= 1; --remaining) EXPECT_EQ(other->Release(), remaining);
  EXPECT_EQ(CFeatureHost::LiveObjects(), before + 1);
  other = nullptr;
  EXPECT_EQ(CFeatureHost::LiveObjects(), before);
}

TEST_F(FeatureHostTest, ConnectArgumentsNameTheOfferAndItsAttributes) {
  const Variant offered = *host->DataObjectNamesArgument();
  EXPECT_EQ(offered.Type(), VT_ARRAY | VT_BSTR);
  EXPECT_EQ(ReadStringArray(offered), (Texts{u"Diagnostic", u"Diagnostic_Ex", u"DiagnosticLanguage", u"Personality"}));

  const Variant lists = *host->AttributeNameListsArgument();
  ASSERT_EQ(lists.Type(), VT_ARRAY | VT_VARIANT);
  ASSERT_EQ(lists.Array()->Count(), 4u);
  // In the same order as the names offered above, since list i describes object i.
  const Texts expected[] = {
      {u"Count", u"TimeDiff", u"Time_0", u"Date_0", u"EventShort_0", u"EventID_0", u"EventLong_0", u"EventHex_0"},
      {u"Count", u"TimeDiff", u"Buffer"},
      {u"Count", u"Language0", u"Language1"},
      {u"Name", u"ProductCode", u"SWRelease", u"Rack", u"Slot"},
  };
  for (std::int32_t i = 0; i < 4; ++i) {
    Variant list;
    // The outer array holds Variants, each of which wraps a string array of its own, so reading
    // takes two steps.
    ASSERT_EQ(platform::SafeArrayGetElement(lists.Array(), i, &list), S_OK);
    EXPECT_EQ(list.Type(), VT_ARRAY | VT_BSTR);
    EXPECT_EQ(ReadStringArray(list), expected[i]);
  }
}

TEST_F(FeatureHostTest, ModuleNameStatusTextAndReadOnlyData) {
  BStr name;
  EXPECT_EQ(host->GetModuleName(&name), S_OK);
  EXPECT_EQ(name.Str(), u"Orvo CX-240");
  std::u16string shown;
  // The handler refers to a local and stays set on the host, which outlives the body, so no status
  // text may be shown after the body ends. It copies the text into a string and does not keep the
  // view.
  host->SetStatusTextHandler([&](std::u16string_view text) { shown = text; });
  EXPECT_EQ(host->ShowStatusText(BStr(u"Reading the buffer")), S_OK);
  EXPECT_EQ(shown, u"Reading the buffer");
  // The data cannot be written through the interface: the call works, but the error code reports
  // the refusal.
  EXPECT_EQ(host->SetDataObject(BStr(u"Personality"), names, values, &error), S_OK);
  EXPECT_EQ(error, 1);
}

TEST_F(FeatureHostTest, LateBindingReachesTheSixOperations) {
  const struct {
    std::u16string name;
    DISPID id;
  } members[] = {{u"GetDataObject", IFeatureHost::DispidGetDataObject},
                 {u"setdataobject", IFeatureHost::DispidSetDataObject},
                 {u"GETMODULENAME", IFeatureHost::DispidGetModuleName},
                 {u"ShowStatusText", IFeatureHost::DispidShowStatusText},
                 {u"RegisterCallback", IFeatureHost::DispidRegisterCallback},
                 {u"UnregisterCallback", IFeatureHost::DispidUnregisterCallback}};
  for (const auto& member : members) {
    DISPID id = 0;
    EXPECT_EQ(host->GetIDsOfNames(IID{}, &member.name, 1, 0, &id), S_OK);
    EXPECT_EQ(id, member.id);
  }
  const std::u16string unknown = u"ReadBuffer";
  DISPID id = 0;
  EXPECT_EQ(host->GetIDsOfNames(IID{}, &unknown, 1, 0, &id), DISP_E_UNKNOWNNAME);
  // The id started at 0, so this shows that a failed lookup writes DISPID_UNKNOWN and does not
  // leave the old value.
  EXPECT_EQ(id, DISPID_UNKNOWN);
  std::uint32_t count = 9;
  EXPECT_EQ(host->GetTypeInfoCount(&count), S_OK);
  EXPECT_EQ(count, 0u);
  ITypeInfo* info = nullptr;
  EXPECT_EQ(host->GetTypeInfo(0, 0, &info), E_NOTIMPL);

  // The arguments stand in the order of the method's parameters, not reversed as in the Windows
  // DISPPARAMS. The reply is written into the arguments themselves, so the values are read from
  // index 2.
  DispParams get{{Variant(BStr(u"Personality")), MakeStringArray({}), MakeStringArray({}), Variant::ByRef(&error)}};
  EXPECT_EQ(host->Invoke(IFeatureHost::DispidGetDataObject, IID{}, 0, DISPATCH_METHOD, &get, nullptr), S_OK);
  EXPECT_EQ(error, 0);
  EXPECT_EQ(ReadStringArray(get.args[2])[0], u"Orvo CX-240");

  Variant result;
  DispParams none;
  // The name comes back through the result Variant, although the direct call uses an
  // out-parameter.
  EXPECT_EQ(host->Invoke(IFeatureHost::DispidGetModuleName, IID{}, 0, DISPATCH_METHOD, &none, &result), S_OK);
  EXPECT_EQ(result.Str().Str(), u"Orvo CX-240");

  CCountedCallback callback;
  std::int32_t cookie = 0;
  {
    // The block ends the life of these arguments and with it their reference to the callback. The
    // count of 2 checked afterwards is thus the test's own reference plus the registration.
    DispParams add{{Variant(ComPtr<IUnknown>(&callback)), Variant::ByRef(&cookie), Variant::ByRef(&error)}};
    EXPECT_EQ(host->Invoke(IFeatureHost::DispidRegisterCallback, IID{}, 0, DISPATCH_METHOD, &add, nullptr), S_OK);
  }
  EXPECT_EQ(error, 0);
  EXPECT_GE(cookie, 1);
  EXPECT_EQ(callback.references, 2u);
  DispParams remove{{Variant(cookie), Variant::ByRef(&error)}};
  EXPECT_EQ(host->Invoke(IFeatureHost::DispidUnregisterCallback, IID{}, 0, DISPATCH_METHOD, &remove, nullptr), S_OK);
  EXPECT_EQ(callback.references, 1u);

  // An object that is no callback is refused, and the query leaves its count as it was.
  test::CCountedUnknown stranger;
  {
    // Scoped for the same reason: the arguments must have dropped their reference before the
    // balance is checked.
    DispParams add{{Variant(ComPtr<IUnknown>(&stranger)), Variant::ByRef(&cookie), Variant::ByRef(&error)}};
    EXPECT_EQ(host->Invoke(IFeatureHost::DispidRegisterCallback, IID{}, 0, DISPATCH_METHOD, &add, nullptr),
              DISP_E_TYPEMISMATCH);
  }
  EXPECT_TRUE(stranger.Balanced());
  EXPECT_EQ(stranger.queries, 1);

  // One argument where the method takes four; the count is refused as such, with no default for
  // the rest.
  DispParams wrong{{Variant(BStr(u"Personality"))}};
  EXPECT_EQ(host->Invoke(IFeatureHost::DispidGetDataObject, IID{}, 0, DISPATCH_METHOD, &wrong, nullptr),
            DISP_E_BADPARAMCOUNT);
  // The count is right here, but a string stands where the cookie belongs, so the type is what
  // gets refused.
  DispParams mistyped{{Variant(BStr(u"x")), Variant::ByRef(&error)}};
  EXPECT_EQ(host->Invoke(IFeatureHost::DispidUnregisterCallback, IID{}, 0, DISPATCH_METHOD, &mistyped, nullptr),
            DISP_E_TYPEMISMATCH);
  // An id just past that of UnregisterCallback belongs to no member, and it is reported as such
  // even with an empty argument list.
  EXPECT_EQ(host->Invoke(IFeatureHost::DispidUnregisterCallback + 1, IID{}, 0, DISPATCH_METHOD, &none, nullptr),
            DISP_E_MEMBERNOTFOUND);
}

}  // namespace
}  // namespace orvo::host
