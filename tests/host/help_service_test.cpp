/*
 * Checks CHelpHost through direct calls, COM interfaces and late binding. ShowHelp records the
 * requested context and then passes it to the handler given to SetShowHandler, unless FailWith has
 * set a failure. The tests compare what was recorded with what the handler saw.
 */
#include "host/help_service.h"

#include <gtest/gtest.h>

#include "interfaces/feature_host.h"
#include "interfaces/help_context.h"

namespace orvo::host {
namespace {

using platform::ComPtr;
using platform::Variant;

TEST(HelpHostTest, RecordsEveryContextAndHandsItOn) {
  ComPtr<CHelpHost> help = CHelpHost::Create();
  std::vector<std::int32_t> shown;
  // With no handler set yet the call still succeeds and records its context; the handler set
  // afterwards sees 216386 alone.
  EXPECT_EQ(help->ShowHelp(kGeneralHelpContext), S_OK);
  help->SetShowHandler([&](std::int32_t context) { shown.push_back(context); });
  EXPECT_EQ(help->ShowHelp(216386), S_OK);
  EXPECT_EQ(help->RequestedContexts(), (std::vector<std::int32_t>{kGeneralHelpContext, 216386}));
  EXPECT_EQ(shown, std::vector<std::int32_t>{216386});
}

TEST(HelpHostTest, FailsOnDemandWithoutShowing) {
  ComPtr<CHelpHost> help = CHelpHost::Create();
  int handled = 0;
  help->SetShowHandler([&](std::int32_t) { ++handled; });
  help->FailWith(E_FAIL);
  EXPECT_EQ(help->ShowHelp(kGeneralHelpContext), E_FAIL);
  EXPECT_EQ(handled, 0);
  help->FailWith(S_OK);
  EXPECT_EQ(help->ShowHelp(200000), S_OK);
  EXPECT_EQ(handled, 1);
  // The failed request is recorded too, although the handler was skipped for it.
  EXPECT_EQ(help->RequestedContexts(), (std::vector<std::int32_t>{kGeneralHelpContext, 200000}));
}

TEST(HelpHostTest, ReferencesCountAndTheLastReleaseDestroys) {
  const int before = CHelpHost::LiveObjects();
  ComPtr<CHelpHost> help = CHelpHost::Create();
  EXPECT_EQ(CHelpHost::LiveObjects(), before + 1);
  ComPtr<IHelpHost> asHelp;
  ASSERT_EQ(help.As(asHelp), S_OK);
  ComPtr<IDispatch> asDispatch;
  ASSERT_EQ(help.As(asDispatch), S_OK);
  // Create and the two As calls leave three references, so AddRef gives 4 and Release 3. The
  // refused QueryInterface adds none, so at the end asHelp alone keeps the object alive.
  EXPECT_EQ(help->AddRef(), 4u);
  EXPECT_EQ(help->Release(), 3u);
  void* object = nullptr;
  EXPECT_EQ(help->QueryInterface(IFeatureHost::Iid, &object), E_NOINTERFACE);
  help = nullptr;
  asDispatch = nullptr;
  EXPECT_EQ(CHelpHost::LiveObjects(), before + 1);
  asHelp = nullptr;
  EXPECT_EQ(CHelpHost::LiveObjects(), before);
}

TEST(HelpHostTest, LateBoundShowHelp) {
  ComPtr<CHelpHost> help = CHelpHost::Create();
  // The lower-case spelling must resolve, so names match without regard to case.
  const std::u16string name = u"showhelp";
  DISPID id = 0;
  EXPECT_EQ(help->GetIDsOfNames(IID{}, &name, 1, 0, &id), S_OK);
  EXPECT_EQ(id, IHelpHost::DispidShowHelp);
  DispParams params{{Variant(std::int32_t{216386})}};
  EXPECT_EQ(help->Invoke(IHelpHost::DispidShowHelp, IID{}, 0, DISPATCH_METHOD, &params, nullptr), S_OK);
  DispParams mistyped{{Variant(u"216386")}};
  EXPECT_EQ(help->Invoke(IHelpHost::DispidShowHelp, IID{}, 0, DISPATCH_METHOD, &mistyped, nullptr),
            DISP_E_TYPEMISMATCH);
  EXPECT_EQ(help->Invoke(IHelpHost::DispidShowHelp + 1, IID{}, 0, DISPATCH_METHOD, &params, nullptr),
            DISP_E_MEMBERNOTFOUND);
  // The mistyped call and the unknown DISPID leave no record.
  EXPECT_EQ(help->RequestedContexts(), std::vector<std::int32_t>{216386});
}

}  // namespace
}  // namespace orvo::host
