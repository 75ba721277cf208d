#include "host/container/embedded_control.h"

#include <gtest/gtest.h>

#include <memory>

#include "host/file_feature_host.h"
#include "host/help_service.h"
#include "host/module_data_file.h"
#include "interfaces/dialog_control_ids.h"
#include "platform/ui/headless/headless_dialog.h"
#include "tests/host/container/component_module_test.h"
#include "tests/support/read_module_data.h"

namespace orvo::host {
namespace {

// The component registered, an activated control in a host window, and the bundled sample.
class EmbeddedControlTest : public test::ComponentModuleTest {
 protected:
  void SetUp() override {
    ComponentModuleTest::SetUp();
    ASSERT_EQ(module.registerServer(), S_OK);
    HRESULT result = E_FAIL;
    control =
        CEmbeddedControl::Create(backend.CreateHostWindow(), platform::ui::Rect::FromXYWH(0, 0, 600, 407), result);
    ASSERT_NE(control, nullptr) << std::hex << result;
    ASSERT_EQ(control->Activate(), S_OK);
  }
  void TearDown() override {
    // The control must be gone before libraries are freed and the module is unregistered; the base
    // class removes the backend last, since the control's window depends on it.
    control.reset();
    platform::CoFreeUnusedLibraries();
    EXPECT_EQ(module.unregisterServer(), S_OK);
    ComponentModuleTest::TearDown();
  }

  // ConnectFeature to the host, which offers the feature.
  void Connect(CFeatureHost& host) {
    platform::CExpected<platform::Variant> names = host.DataObjectNamesArgument();
    platform::CExpected<platform::Variant> lists = host.AttributeNameListsArgument();
    ASSERT_TRUE(names && lists) << names.Error() << lists.Error();
    std::int32_t available = 0;
    std::int32_t error = 0;
    ASSERT_EQ(control->FeatureAccess().ConnectFeature(platform::BStr(u"Diagnostic Buffer"), &host, &*names, &*lists,
                                                      &available, &error),
              S_OK);
    ASSERT_EQ(available, 1);
  }
  static platform::ComPtr<CFeatureHost> SampleHost() {
    return CFeatureHost::Create(std::make_shared<const ModuleData>(test::Succeeded(LoadModuleDataFile(ORVO_SAMPLE_FILE))));
  }

  std::unique_ptr<CEmbeddedControl> control;
};

TEST_F(EmbeddedControlTest, LettingGoOfAConnectedControlEndsItsFeatureAndFreesTheHost) {
  {
    // Both hosts are local to this block, so from its end only the control keeps them alive.
    // Dropping it without DisconnectFeature must still bring both counts to zero.
    auto featureHost = SampleHost();
    auto helpHost = CHelpHost::Create();
    Connect(*featureHost);
    std::int32_t error = 0;
    control->HelpAccess().AttachHelpHost(helpHost.Get(), &error);
    ASSERT_EQ(featureHost->RegistrationCount(), 1u);
  }
  // The container's references are all that is left of either side.
  control.reset();
  EXPECT_EQ(CFeatureHost::LiveObjects(), 0);
  EXPECT_EQ(CHelpHost::LiveObjects(), 0);
}

TEST_F(EmbeddedControlTest, AHelpServiceMayLetGoOfTheControlWhileItAsksForHelp) {
  // The host ends everything from inside the help request: the feature, the control's window and
  // the control itself.
  auto featureHost = SampleHost();
  Connect(*featureHost);
  auto helpHost = CHelpHost::Create();
  // The handler captures by reference and empties the fixture's control while the click is still
  // being processed, so the control has to survive until its own call returns.
  helpHost->SetShowHandler([&](std::int32_t) {
    featureHost->CloseFeatures(0);
    control.reset();
  });
  std::int32_t error = 0;
  control->HelpAccess().AttachHelpHost(helpHost.Get(), &error);
  auto* dialog = platform::ui::CHeadlessDialog::From(control->Window());
  ASSERT_NE(dialog, nullptr);
  // After this click the dialog pointer must not be used again, as its window has ended.
  dialog->ClickChild(control_ids::kHelpButton);
  // Also proves that the handler ran.
  EXPECT_EQ(control, nullptr);
  // With the test's own references dropped, a count above zero would mean the interrupted call
  // left one behind.
  featureHost = nullptr;
  helpHost = nullptr;
  EXPECT_EQ(CFeatureHost::LiveObjects(), 0);
  EXPECT_EQ(CHelpHost::LiveObjects(), 0);
}

}  // namespace
}  // namespace orvo::host
