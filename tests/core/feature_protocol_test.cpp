/*
 * Plays the host's side of the feature protocol against the control: connecting, reading,
 * disconnecting, closing, teardown and failures on the way. A connection asks for the languages,
 * then the personality, registers the callback and finally reads the buffer that fits the access
 * mode; without languages or that buffer it stops before registering. The tests read the outcome
 * from the fake host's call log and from the control's fields and dialog. Reference counts carry
 * much of the proof: a fake starts at 1, stands at 2 while the control holds it, and must be back
 * at 1 before a local one goes out of scope.
 */
#include <gtest/gtest.h>

#include "interfaces/dialog_control_ids.h"
#include "tests/core/connected_control_fixture.h"

namespace orvo {
namespace {

using platform::ComPtr;
using platform::Variant;
using FeatureProtocolTest = test::ConnectedControlTest;
using test::CFakeFeatureHost;
using test::kHostFailure;

// A string array whose first element has the platform index `lowerBound`.
Variant StringArrayFrom(std::int32_t lowerBound, const std::vector<std::u16string>& texts) {
  // Builds the array with a chosen first index: two texts with lowerBound 5 are stored at 5 and 6.
  // It lets a test show that the control honours the array's bound instead of assuming zero.
  platform::SafeArray* array = nullptr;
  platform::SafeArrayCreateVector(VT_BSTR, lowerBound, static_cast<std::uint32_t>(texts.size()), &array);
  for (std::size_t i = 0; i < texts.size(); ++i)
    platform::SafeArrayPutElement(array, lowerBound + static_cast<std::int32_t>(i), platform::BStr(texts[i]));
  return Variant::FromArray(array);
}

// An array of attribute-name lists whose first element has the platform index `lowerBound`.
Variant NameListsFrom(std::int32_t lowerBound, const std::vector<Variant>& lists) {
  // The elements are variants that each hold a string array, so the bound of this outer array is
  // independent of the bounds of the inner ones.
  platform::SafeArray* array = nullptr;
  platform::SafeArrayCreateVector(VT_VARIANT, lowerBound, static_cast<std::uint32_t>(lists.size()), &array);
  for (std::size_t i = 0; i < lists.size(); ++i)
    platform::SafeArrayPutElement(array, lowerBound + static_cast<std::int32_t>(i), lists[i]);
  return Variant::FromArray(array);
}

TEST_F(FeatureProtocolTest, StandardBufferWithLanguagesIsOfferedAndRead) {
  // The buffer is named before the personality on purpose: the order of requests checked below is
  // the control's own and does not follow the host's list.
  const Connection outcome = Connect(host, {u"DiagnosticLanguage", u"Diagnostic", u"Personality"});
  EXPECT_EQ(outcome.result, S_OK);
  EXPECT_EQ(outcome.available, 1);
  EXPECT_EQ(outcome.error, 0);
  EXPECT_EQ(host.CallNames(), (std::vector<std::string>{"GetDataObject DiagnosticLanguage",
                                                        "GetDataObject Personality", "RegisterCallback",
                                                        "GetDataObject Diagnostic"}));
  // The cookie handed out by the fake host. The control has to keep it, because the same number
  // must be given back when it unregisters.
  EXPECT_EQ(control->callbackCookie, 41);
  EXPECT_TRUE(control->diagLanguageAvailable);
  EXPECT_TRUE(IsEnabled(control_ids::kUpdateButton));
  EXPECT_EQ(RowCount(), 1);
  EXPECT_EQ(host.references, 2u);  // the control holds one

  // Starts at -1 so that the 0 below proves the call wrote it.
  std::int32_t error = -1;
  EXPECT_EQ(control->DisconnectFeature(&error), S_OK);
  EXPECT_EQ(error, 0);
  EXPECT_EQ(host.calls.back().operation, "UnregisterCallback");
  EXPECT_EQ(host.calls.back().cookie, 41);
  EXPECT_EQ(host.references, 1u);
  EXPECT_EQ(control->callbackCookie, -1);
  EXPECT_FALSE(control->featureHost);
  // The attributes go with the host; left behind, they would describe a host that is no longer
  // connected.
  EXPECT_EQ(control->languageAttributes.names.GetCount(), 0);
  EXPECT_EQ(control->personalityAttributes.names.GetCount(), 0);
  EXPECT_EQ(control->bufferAttributes.names.GetCount(), 0);
  EXPECT_EQ(RowCount(), 0);
  for (int id :
       {control_ids::kEventHelpButton, control_ids::kUpdateButton, control_ids::kSaveButton, control_ids::kCloseButton})
    EXPECT_FALSE(IsEnabled(id)) << id;
  // Unlike the rest of the connection's state, the language name is still there after
  // disconnecting.
  EXPECT_EQ(control->languageName, u"ENGLISH");
}

TEST_F(FeatureProtocolTest, OnlyTheBufferOfTheAccessModeCounts) {
  struct Case {
    bool extended;
    std::vector<std::u16string> names;
    std::int32_t available;
    const char* lastCall;
  };
  // The buffer of the other mode does not count: with extended access on, offering only Diagnostic
  // gives available 0, and the language request stays the last call, so nothing was registered or
  // read. The last case shows that object names are compared with exact case, unlike the member
  // names of late binding.
  const Case cases[] = {
      {true, {u"DiagnosticLanguage", u"Diagnostic"}, 0, "GetDataObject DiagnosticLanguage"},
      {true, {u"Diagnostic_Ex", u"DiagnosticLanguage"}, 1, "GetDataObject Diagnostic_Ex"},
      {false, {u"Diagnostic_Ex", u"DiagnosticLanguage"}, 0, "GetDataObject DiagnosticLanguage"},
      {false, {u"diagnostic", u"DiagnosticLanguage"}, 0, "GetDataObject DiagnosticLanguage"},
  };
  for (const Case& c : cases) {
    // A new host for each case, so that the call log and the reference count start fresh.
    CFakeFeatureHost other;
    other.replies = host.replies;
    control->AccessDiagEx(c.extended ? 1 : 0);
    const Connection outcome = Connect(other, c.names);
    EXPECT_EQ(outcome.available, c.available);
    EXPECT_EQ(outcome.error, 0);
    EXPECT_EQ(other.CallNames().back(), c.lastCall);
    EXPECT_EQ(IsEnabled(control_ids::kUpdateButton), c.available == 1);
    std::int32_t error = 0;
    // Must run before other goes out of scope, or the control would keep a pointer to a destroyed
    // host.
    control->DisconnectFeature(&error);
    EXPECT_EQ(other.references, 1u);
  }
}

TEST_F(FeatureProtocolTest, NoLanguagesMeansNoFeature) {
  // Two ways of having no languages: a proper reply with a count of 0, and a reply that carries
  // error 1 and no attributes. Neither is reported as a connection error.
  for (const CFakeFeatureHost::Reply& languages :
       {CFakeFeatureHost::Reply{{u"Count"}, {u"0"}, 0}, CFakeFeatureHost::Reply{{}, {}, 1}}) {
    CFakeFeatureHost other;
    other.replies = host.replies;
    other.replies[u"DiagnosticLanguage"] = languages;
    const Connection outcome = Connect(other, {u"DiagnosticLanguage", u"Diagnostic"});
    EXPECT_EQ(outcome.available, 0);
    EXPECT_EQ(outcome.error, 0);
    // The host is held, but nothing is registered or read.
    EXPECT_TRUE(control->featureHost);
    EXPECT_EQ(control->callbackCookie, -1);
    EXPECT_FALSE(IsEnabled(control_ids::kUpdateButton));
    EXPECT_EQ(RowCount(), 0);
    std::int32_t error = 0;
    // Needed although the feature was not available, because the control holds the host all the
    // same.
    control->DisconnectFeature(&error);
    EXPECT_EQ(other.references, 1u);
  }
}

TEST_F(FeatureProtocolTest, ALanguageReplyWithAnErrorIsNotUsed) {
  // The host leaves attributes behind and answers an error: they must not count.
  host.replies[u"DiagnosticLanguage"] = {{u"Count", u"Language0"}, {u"1", u"ENGLISH"}, 1};
  // Without its error the reply would do: it counts one language and names it. The error alone has
  // to make the feature unavailable.
  const Connection outcome = Connect(host, {u"DiagnosticLanguage", u"Diagnostic"});
  EXPECT_EQ(outcome.available, 0);
  EXPECT_EQ(control->languageAttributes.names.GetCount(), 0);
  EXPECT_FALSE(control->diagLanguageAvailable);
  EXPECT_EQ(control->ChooseDiagnosticLanguage(u"ENGLISH"), u"");
}

TEST_F(FeatureProtocolTest, TimeDiffInTheBufferNamesShowsTheCheckBox) {
  // The lists are matched to the objects by position: Diagnostic is the second name, so the second
  // list, the one with TimeDiff, is its own.
  Connect(host, {u"Personality", u"Diagnostic", u"DiagnosticLanguage"},
          {{u"Name"}, {u"Count", u"TimeDiff", u"Time_"}, {u"Count"}});
  EXPECT_TRUE(control->timeDiffAvailable);
  EXPECT_TRUE(dialog->Child(control_ids::kTimeDiffCheck)->IsVisible());

  // The same objects again, but now TimeDiff stands in the personality's list, so the check box
  // shown a moment ago has to disappear. No disconnect is needed in between, since connecting ends
  // the earlier connection.
  Connect(host, {u"Personality", u"Diagnostic", u"DiagnosticLanguage"}, {{u"TimeDiff"}, {u"Count"}, {u"Count"}});
  EXPECT_FALSE(control->timeDiffAvailable);
  EXPECT_FALSE(dialog->Child(control_ids::kTimeDiffCheck)->IsVisible());

  // A list missing for the buffer's index counts as no list.
  Connect(host, {u"DiagnosticLanguage", u"Diagnostic"}, {{u"TimeDiff"}});
  // Diagnostic is at position 1 while only list 0 exists; the control must neither read past the
  // end nor borrow the list of the languages.
  EXPECT_FALSE(control->timeDiffAvailable);

  // In extended access only the extended buffer's list counts.
  control->AccessDiagEx(1);
  // Both buffers are offered at once, Diagnostic at position 0 and Diagnostic_Ex at 1, so the two
  // connections below differ only in which buffer's list has TimeDiff.
  const std::vector<std::u16string> bothBuffers{u"Diagnostic", u"Diagnostic_Ex", u"DiagnosticLanguage"};
  Connect(host, bothBuffers, {{u"Count"}, {u"Buffer", u"TimeDiff"}, {u"Count"}});
  EXPECT_TRUE(control->timeDiffAvailable);
  EXPECT_TRUE(dialog->Child(control_ids::kTimeDiffCheck)->IsVisible());
  Connect(host, bothBuffers, {{u"TimeDiff"}, {u"Buffer"}, {u"Count"}});
  EXPECT_FALSE(control->timeDiffAvailable);
  EXPECT_FALSE(dialog->Child(control_ids::kTimeDiffCheck)->IsVisible());
}

TEST_F(FeatureProtocolTest, APersonalityReplyWithAnErrorStillConnects) {
  // The personality is optional: its error leaves the attributes empty but, unlike one from the
  // languages, does not stop the connection or show up in the error output.
  host.replies[u"Personality"] = {{}, {}, 1};
  const Connection outcome = Connect(host, {u"Personality", u"DiagnosticLanguage", u"Diagnostic"});
  EXPECT_EQ(outcome.available, 1);
  EXPECT_EQ(outcome.error, 0);
  EXPECT_EQ(control->personalityAttributes.names.GetCount(), 0);
  EXPECT_EQ(RowCount(), 1);
}

TEST_F(FeatureProtocolTest, EachDataObjectIsPairedWithTheNameListAtItsPosition) {
  // The data-object names are counted from their first element; so are the lists, whatever
  // lower bound the host gave them or their elements.
  struct Case {
    // First index of the outer array and of the first inner list; the second inner list starts two
    // higher, so no bound can be taken over from another array.
    std::int32_t lowerBound;
    bool timeDiffInSecondList;
  };
  // With bound 1 the lists are stored at 1 and 2. Diagnostic is at position 1 counted from zero,
  // so using that number as a raw index would find the list of the languages. The case {1, true}
  // would then miss TimeDiff, and {1, false} would wrongly report it. With bound 5 the raw index
  // would lie outside the array.
  for (const Case& c : {Case{0, true}, Case{1, true}, Case{5, true}, Case{1, false}, Case{5, false}}) {
    const std::vector<std::u16string> timeDiff{u"Count", u"TimeDiff"};
    const std::vector<std::u16string> plain{u"Count"};
    const auto& languageList = c.timeDiffInSecondList ? plain : timeDiff;
    const auto& bufferList = c.timeDiffInSecondList ? timeDiff : plain;
    Variant names = test::StringArray({u"DiagnosticLanguage", u"Diagnostic"});
    Variant lists = NameListsFrom(c.lowerBound, {StringArrayFrom(c.lowerBound, languageList),
                                                 StringArrayFrom(c.lowerBound + 2, bufferList)});
    std::int32_t available = -1;
    std::int32_t error = -1;
    ASSERT_EQ(control->ConnectFeature(platform::BStr(u"Diagnostics"), &host, &names, &lists, &available, &error),
              S_OK);
    EXPECT_EQ(available, 1);
    EXPECT_EQ(control->timeDiffAvailable, c.timeDiffInSecondList) << c.lowerBound;
    EXPECT_EQ(dialog->Child(control_ids::kTimeDiffCheck)->IsVisible(), c.timeDiffInSecondList) << c.lowerBound;
  }
}

TEST_F(FeatureProtocolTest, ASecondConnectionEndsTheFirstOneFirst) {
  Connect(host, {u"DiagnosticLanguage", u"Diagnostic"});
  CFakeFeatureHost second;
  second.replies = host.replies;
  // Differs from the first host's 41, so a cookie sent to the wrong host would be noticed.
  second.nextCookie = 90;
  Connect(second, {u"DiagnosticLanguage", u"Diagnostic"});
  // The first host is told with its own cookie and then released; replacing the pointer alone
  // would leave it with a live registration.
  EXPECT_EQ(host.calls.back().operation, "UnregisterCallback");
  EXPECT_EQ(host.calls.back().cookie, 41);
  EXPECT_EQ(host.references, 1u);
  EXPECT_EQ(second.references, 2u);
  EXPECT_EQ(control->callbackCookie, 90);
  std::int32_t error = 0;
  control->DisconnectFeature(&error);
  EXPECT_EQ(second.references, 1u);
}

TEST_F(FeatureProtocolTest, DisconnectWithoutAHostChangesNothing) {
  std::int32_t error = -1;
  // Disconnecting is allowed at any time: without a host it succeeds, clears the error and calls
  // nobody.
  EXPECT_EQ(control->DisconnectFeature(&error), S_OK);
  EXPECT_EQ(error, 0);
  EXPECT_TRUE(host.calls.empty());
}

TEST_F(FeatureProtocolTest, CloseFeatureDoesNotUnregister) {
  test::CFakeHelpHost help;
  Connect(host, {u"DiagnosticLanguage", u"Diagnostic"});
  std::int32_t error = -1;
  control->AttachHelpHost(&help, &error);
  EXPECT_EQ(help.references, 2u);
  // Closing may release the host but must not call it, so the length of the log has to stay the
  // same.
  const std::size_t callsBefore = host.calls.size();
  EXPECT_EQ(control->CloseFeature(0), S_OK);
  EXPECT_EQ(host.calls.size(), callsBefore);
  // The host ends the registration itself, giving back the callback it held.
  host.registered.clear();
  EXPECT_EQ(host.references, 1u);
  // Closing also lets go of the help service, which a local object like this one depends on.
  EXPECT_EQ(help.references, 1u);
  EXPECT_FALSE(control->featureHost);
  EXPECT_EQ(RowCount(), 0);
}

TEST_F(FeatureProtocolTest, NotificationsLeaveTheListAlone) {
  Connect(host, {u"DiagnosticLanguage", u"Diagnostic"});
  const std::size_t callsBefore = host.calls.size();
  // The notification is accepted but triggers no new request, so the rows remain those of the last
  // reading.
  EXPECT_EQ(control->NotifyFeature(3, Variant(u"changed")), S_OK);
  EXPECT_EQ(host.calls.size(), callsBefore);
  EXPECT_EQ(RowCount(), 1);
}

TEST_F(FeatureProtocolTest, RefusedRegistrationStillReads) {
  // A refusal reported as an error number, not a failing call. It costs only the notifications,
  // whereas a failing HRESULT from the same operation ends the whole connection.
  host.registerError = 1;
  const Connection outcome = Connect(host, {u"DiagnosticLanguage", u"Diagnostic"});
  EXPECT_EQ(outcome.available, 1);
  EXPECT_EQ(outcome.error, 0);
  // No cookie was obtained, and -1 is what keeps the later disconnect from unregistering something
  // that was never registered.
  EXPECT_EQ(control->callbackCookie, -1);
  EXPECT_EQ(RowCount(), 1);
  std::int32_t error = 0;
  control->DisconnectFeature(&error);
  EXPECT_EQ(host.CallNames().back(), "GetDataObject Diagnostic");  // nothing to unregister
  EXPECT_EQ(host.references, 1u);
}

TEST_F(FeatureProtocolTest, AMissingArgumentIsRefusedBeforeTheHostIsTouched) {
  struct Case {
    const char* missing;
    bool host, names, available, error;
  };
  // Each case leaves out exactly one argument, so a refusal can be traced to it. The attribute
  // lists are passed every time.
  for (const Case& c : {Case{"host", false, true, true, true}, Case{"names", true, false, true, true},
                        Case{"available", true, true, false, true}, Case{"error", true, true, true, false}}) {
    SCOPED_TRACE(c.missing);
    Variant names = test::StringArray({u"DiagnosticLanguage", u"Diagnostic"});
    Variant lists = test::StringArrayList({});
    std::int32_t available = -1;
    std::int32_t error = -1;
    EXPECT_EQ(control->ConnectFeature(platform::BStr(u"Diagnostics"), c.host ? &host : nullptr,
                                      c.names ? &names : nullptr, &lists, c.available ? &available : nullptr,
                                      c.error ? &error : nullptr),
              E_POINTER);
    // Output places that were supplied are set to 0 even when the call is refused, so the caller
    // does not read old values. The missing one is skipped here because its variable was never
    // passed.
    if (c.available) {
      EXPECT_EQ(available, 0);
    }
    if (c.error) {
      EXPECT_EQ(error, 0);
    }
    EXPECT_TRUE(host.calls.empty());
    EXPECT_FALSE(control->featureHost);
    // No reference may be taken before all arguments have been checked.
    EXPECT_EQ(host.references, 1u);
  }
}

TEST_F(FeatureProtocolTest, AHostThatFailsWhileConnectingIsLost) {
  // A failing first reading loses the host as well: the connection fails with it.
  for (const char* failing : {"GetDataObject", "RegisterCallback", "GetDataObject Diagnostic"}) {
    // The three stages are the first data request, the registration, and the buffer reading that
    // follows a successful registration.
    SCOPED_TRACE(failing);
    const std::size_t boxesBefore = backend.MessageBoxes().size();
    test::CFakeHelpHost help;
    std::int32_t error = 0;
    control->AttachHelpHost(&help, &error);
    // The same host serves all rounds, so the failure of the previous round has to be removed
    // before the next is set.
    host.failures.clear();
    host.failures[failing] = kHostFailure;
    const Connection outcome = Connect(host, {u"DiagnosticLanguage", u"Diagnostic"});
    // The loss is reported as S_FALSE with error 1, not as a failing HRESULT; a caller that tests
    // only for failure has to read the error output too.
    EXPECT_EQ(outcome.result, S_FALSE);
    EXPECT_EQ(outcome.available, 0);
    EXPECT_EQ(outcome.error, 1);
    EXPECT_FALSE(control->featureHost);
    EXPECT_EQ(control->callbackCookie, -1);
    // Losing the host drops the help service as well, although that was attached separately and
    // did not fail.
    EXPECT_FALSE(control->helpService);
    EXPECT_EQ(host.references, 1u);
    EXPECT_EQ(help.references, 1u);
    // One box for each lost connection, however far it had got.
    ASSERT_EQ(backend.MessageBoxes().size(), boxesBefore + 1);
    const platform::ui::MessageBoxRecord& box = backend.MessageBoxes().back();
    EXPECT_EQ(box.caption, u"Orvo Diagnostic Buffer");
    // Shown whole, not cut at the lookup's limit of 49 characters.
    EXPECT_EQ(box.text, u"A critical internal error occurs. The application can not be executed.");
    EXPECT_EQ(box.style, 0x1010u);
    EXPECT_EQ(box.owner, control->ControlWindow());
    // Matters most in the third round, where the registration had already been made when the
    // reading failed.
    EXPECT_TRUE(host.registered.empty());
  }
}

TEST_F(FeatureProtocolTest, AHostThatFailsWhileDisconnectingIsForgotten) {
  Connect(host, {u"DiagnosticLanguage", u"Diagnostic"});
  host.failures["UnregisterCallback"] = kHostFailure;
  std::int32_t error = -1;
  // The same host failure that ends a connection attempt with a message is ignored here, since the
  // connection is being given up anyway: success, error 0 and no box.
  EXPECT_EQ(control->DisconnectFeature(&error), S_OK);
  EXPECT_EQ(error, 0);
  EXPECT_EQ(control->callbackCookie, -1);
  EXPECT_FALSE(control->featureHost);
  EXPECT_EQ(control->languageName, u"ENGLISH");
  // The control's own reference is given back even so.
  host.registered.clear();
  EXPECT_EQ(host.references, 1u);
  EXPECT_TRUE(backend.MessageBoxes().empty());
}

TEST_F(FeatureProtocolTest, TeardownGivesBackEveryReference) {
  test::CFakeHelpHost help;
  Connect(host, {u"DiagnosticLanguage", u"Diagnostic"});
  std::int32_t error = 0;
  control->AttachHelpHost(&help, &error);
  // The host drops its registration first, as hosts do before they release a feature.
  control->DisconnectFeature(&error);
  // The last reference goes here and the control is destroyed. Both fixture pointers refer to it,
  // so both are cleared to leave none pointing at a dead object.
  automation->Release();
  automation = nullptr;
  control = nullptr;
  EXPECT_EQ(host.references, 1u);
  EXPECT_EQ(help.references, 1u);
}

// Released while still connected, by a host that keeps only the cookie of its registration: the
// teardown itself ends the registration and gives back the host and the help service.
TEST_F(FeatureProtocolTest, TeardownWhileConnectedEndsTheRegistrationItself) {
  test::CFakeHelpHost help;
  ASSERT_EQ(Connect(host, {u"DiagnosticLanguage", u"Diagnostic"}).available, 1);
  std::int32_t error = 0;
  control->AttachHelpHost(&help, &error);
  // Drops the callback reference held by the host; otherwise it would keep the control alive past
  // the Release below and the teardown would not run.
  host.registered.clear();
  // Empties the log so that whatever it holds afterwards was sent by the teardown.
  host.calls.clear();
  automation->Release();
  automation = nullptr;
  control = nullptr;
  ASSERT_EQ(host.CallNames(), std::vector<std::string>{"UnregisterCallback"});
  EXPECT_EQ(host.calls[0].cookie, 41);
  EXPECT_EQ(host.references, 1u);
  EXPECT_EQ(help.references, 1u);
}

TEST_F(FeatureProtocolTest, LateBoundConnectionWorksLikeTheDirectOne) {
  ComPtr<IFeatureAccess> access;
  automation->get_FeatureAccess(access.ReleaseAndGetAddressOf());
  std::int32_t available = -1;
  std::int32_t error = -1;
  // The arguments stand in the order of the method's declaration, not reversed as in the Windows
  // DISPPARAMS array. The host travels as a plain IUnknown, and the two results are written
  // through by-reference variants.
  DispParams params{{Variant(u"Diagnostics"), Variant(ComPtr<IUnknown>(static_cast<IFeatureHost*>(&host))),
                     test::StringArray({u"DiagnosticLanguage", u"Diagnostic"}), test::StringArrayList({}),
                     Variant::ByRef(&available), Variant::ByRef(&error)}};
  EXPECT_EQ(access->Invoke(IFeatureAccess::DispidConnectFeature, IID{}, 0, DISPATCH_METHOD, &params, nullptr), S_OK);
  EXPECT_EQ(available, 1);
  EXPECT_EQ(error, 0);
  // The argument list holds a reference to the host too. It is dropped here so that the final
  // count of 1 shows only whether the control has let go.
  params = {};
  DispParams disconnect{{Variant::ByRef(&error)}};
  EXPECT_EQ(access->Invoke(IFeatureAccess::DispidDisconnectFeature, IID{}, 0, DISPATCH_METHOD, &disconnect, nullptr),
            S_OK);
  EXPECT_EQ(host.references, 1u);
}

// A late-bound caller may pass no host, as a direct one may: the operation itself refuses it.
TEST_F(FeatureProtocolTest, LateBoundConnectionWithoutAHostIsRefusedByTheOperation) {
  ComPtr<IFeatureAccess> access;
  automation->get_FeatureAccess(access.ReleaseAndGetAddressOf());
  std::int32_t available = -1;
  std::int32_t error = -1;
  // An empty variant and one holding a null IUnknown are both taken as no host. They must get the
  // operation's own E_POINTER, not a type mismatch from the late binding.
  for (Variant noHost : {Variant(), Variant(ComPtr<IUnknown>())}) {
    DispParams params{{Variant(u"Diagnostics"), noHost, test::StringArray({u"Diagnostic"}), test::StringArrayList({}),
                       Variant::ByRef(&available), Variant::ByRef(&error)}};
    EXPECT_EQ(access->Invoke(IFeatureAccess::DispidConnectFeature, IID{}, 0, DISPATCH_METHOD, &params, nullptr),
              E_POINTER);
  }
  EXPECT_TRUE(host.calls.empty());
}

// A host may end the feature itself while it is asked for any data object of the connection, and
// still hand its reply back. Ending on purpose is no failure: no message, nothing of the reply
// kept, no rows, and every reference given back.
TEST_F(FeatureProtocolTest, AHostThatEndsTheFeatureInsideARequestEndsItQuietly) {
  const struct {
    std::u16string object;
    bool extended;
    bool byClose;
  } cases[] = {
      {u"DiagnosticLanguage", false, true}, {u"Personality", false, true}, {u"Diagnostic", false, true},
      {u"Diagnostic", false, false},        {u"Diagnostic_Ex", true, true},
  };
  for (const auto& entry : cases) {
    SCOPED_TRACE(platform::ToUtf8(entry.object) + (entry.byClose ? " by CloseFeature" : " by DisconnectFeature"));
    ASSERT_EQ(automation->AccessDiagEx(entry.extended ? 1 : 0), S_OK);
    // The fixture's host is never connected in this test, so the copy starts with its scripted
    // replies, an empty log and a single reference.
    CFakeFeatureHost ending = host;
    // Runs inside GetDataObject, so the control is entered again while its ConnectFeature is still
    // waiting for the reply. When that returns, the connection must notice that its host is gone
    // before it stores or reads anything more.
    ending.duringGetDataObject = [&](const std::u16string& name) {
      if (name != entry.object) return;
      std::int32_t error = -1;
      if (entry.byClose) {
        // CloseFeature does not unregister, so the host has to drop the registration itself, which
        // the next line does. DisconnectFeature in the other branch takes care of that on its own.
        control->CloseFeature(0);
        ending.registered.clear();
      } else {
        control->DisconnectFeature(&error);
      }
    };
    const Connection outcome =
        Connect(ending, {u"DiagnosticLanguage", u"Personality", entry.extended ? u"Diagnostic_Ex" : u"Diagnostic"});
    // This combination sets a deliberate end apart from a lost host, which gives S_FALSE, error 1
    // and a message box.
    EXPECT_EQ(outcome.result, S_OK);
    EXPECT_EQ(outcome.available, 0);
    EXPECT_EQ(outcome.error, 0);
    EXPECT_TRUE(backend.MessageBoxes().empty());
    EXPECT_FALSE(control->featureHost);
    // The reference must be back before ending is destroyed at the end of this round, including
    // any the interrupted connection took for itself.
    EXPECT_EQ(ending.references, 1u);
    EXPECT_TRUE(ending.registered.empty());
    EXPECT_EQ(RowCount(), 0);
    // The reply still arrives after the end, complete and without an error, so these counts would
    // not be 0 if the control stored it regardless.
    EXPECT_EQ(control->languageAttributes.names.GetCount(), 0);
    EXPECT_EQ(control->personalityAttributes.names.GetCount(), 0);
    EXPECT_EQ(control->bufferAttributes.names.GetCount(), 0);
    EXPECT_FALSE(IsEnabled(test::kSaveButton));
  }
}

}  // namespace
}  // namespace orvo
