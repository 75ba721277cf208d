#include "host/container/embedded_control.h"

#include <gtest/gtest.h>

#include <memory>

#include "host/feature_host.h"
#include "host/help_host.h"
#include "host/module_data_file.h"
#include "platform/com/activation.h"
#include "platform/ui/headless/headless_backend.h"
#include "platform/ui/headless/headless_dialog.h"
#include "tests/server/component_module.h"
#include "tests/support/settings_sandbox.h"

namespace orvo::host {
namespace {

class EmbeddedControlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::ui::InstallBackend(&backend);
    ASSERT_TRUE(module.Loaded());
    ASSERT_EQ(module.registerServer(), S_OK);
  }
  void TearDown() override {
    platform::CoFreeUnusedLibraries();
    EXPECT_EQ(module.unregisterServer(), S_OK);
    platform::ui::InstallBackend(nullptr);
  }

  test::CSettingsSandbox sandbox;
  platform::ui::CHeadlessBackend backend;
  test::CComponentModule module;
};

TEST_F(EmbeddedControlTest, LettingGoOfAConnectedControlEndsItsFeatureAndFreesTheHost) {
  platform::ui::CHeadlessHostWindow& window = backend.CreateHostWindow();
  HRESULT result = E_FAIL;
  auto control = CEmbeddedControl::Create(window, platform::ui::Rect::FromXYWH(0, 0, 600, 407), result);
  ASSERT_NE(control, nullptr) << std::hex << result;
  ASSERT_EQ(control->Activate(), S_OK);
  {
    auto featureHost = CFeatureHost::Create(std::make_shared<const ModuleData>(LoadModuleDataFile(ORVO_SAMPLE_FILE)));
    auto helpHost = CHelpHost::Create();
    platform::Variant names = featureHost->DataObjectNamesArgument();
    platform::Variant lists = featureHost->AttributeNameListsArgument();
    std::int32_t available = 0;
    std::int32_t error = 0;
    ASSERT_EQ(control->FeatureAccess().ConnectFeature(platform::BStr(u"Diagnostic Buffer"), featureHost.Get(), &names,
                                                      &lists, &available, &error),
              S_OK);
    ASSERT_EQ(available, 1);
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
  platform::ui::CHeadlessHostWindow& window = backend.CreateHostWindow();
  HRESULT result = E_FAIL;
  auto control = CEmbeddedControl::Create(window, platform::ui::Rect::FromXYWH(0, 0, 600, 407), result);
  ASSERT_NE(control, nullptr) << std::hex << result;
  ASSERT_EQ(control->Activate(), S_OK);
  auto featureHost = CFeatureHost::Create(std::make_shared<const ModuleData>(LoadModuleDataFile(ORVO_SAMPLE_FILE)));
  platform::Variant names = featureHost->DataObjectNamesArgument();
  platform::Variant lists = featureHost->AttributeNameListsArgument();
  std::int32_t available = 0;
  std::int32_t error = 0;
  control->FeatureAccess().ConnectFeature(platform::BStr(u"Diagnostic Buffer"), featureHost.Get(), &names, &lists,
                                          &available, &error);
  auto helpHost = CHelpHost::Create();
  helpHost->SetShowHandler([&](std::int32_t) {
    featureHost->CloseFeatures(0);
    control.reset();
  });
  control->HelpAccess().AttachHelpHost(helpHost.Get(), &error);
  auto* dialog = platform::ui::CHeadlessDialog::From(control->Window());
  ASSERT_NE(dialog, nullptr);
  dialog->ClickChild(214);
  EXPECT_EQ(control, nullptr);
  featureHost = nullptr;
  helpHost = nullptr;
  EXPECT_EQ(CFeatureHost::LiveObjects(), 0);
  EXPECT_EQ(CHelpHost::LiveObjects(), 0);
}

}  // namespace
}  // namespace orvo::host
