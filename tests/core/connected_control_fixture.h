#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/orvo_diagnostic_control.h"
#include "platform/com/com_ptr.h"
#include "platform/ui/headless/headless_backend.h"
#include "tests/support/fake_feature_host.h"
#include "tests/support/settings_sandbox.h"

namespace orvo::test {

using platform::ComPtr;
using platform::Variant;

constexpr HRESULT kHostFailure = static_cast<HRESULT>(0x80010108u);  // the host went away

// A connected control: headless windows, the built language modules, and a scripted host whose
// references are counted.
class ConnectedControlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::ui::InstallBackend(&backend);
    hostWindow = &backend.CreateHostWindow();
    ASSERT_EQ(COrvoDiagnosticControl::CreateInstance(nullptr, IOrvoDiagnosticControl::Iid,
                                                     control.ReleaseAndGetVoidAddress()),
              S_OK);
    object = static_cast<COrvoDiagnosticControl*>(control.Get());
    dialog = object->CreateControlWindow(hostWindow);
    ASSERT_NE(dialog, nullptr);
    host.replies[u"DiagnosticLanguage"] = {{u"Count", u"Language0", u"Language1"}, {u"2", u"ENGLISH", u"GERMAN"}};
    host.replies[u"Personality"] = {{u"Name", u"Rack", u"Slot"}, {u"CPU 315-2 DP", u"0", u"2"}};
    host.replies[u"Diagnostic"] = {{u"Count", u"Time_0", u"Date_0", u"EventShort_0", u"EventID_0"},
                                   {u"1", u"14:05:09.123", u"07.03.09", u"STOP by switch", u"4302"}};
    host.replies[u"Diagnostic_Ex"] = {
        {u"Count", u"Buffer"},
        {u"1", u"14:05:09.123@07.03.09@STOP by switch@The CPU went to STOP.@4302@4302FE01C40100000A3B0000@"}};
  }
  void TearDown() override {
    if (object) {
      std::int32_t error = 0;
      object->DisconnectFeature(&error);
    }
    host.registered.clear();
    control = nullptr;
    platform::ui::InstallBackend(nullptr);
  }

  struct Outcome {
    HRESULT result = E_FAIL;
    std::int32_t available = -1;
    std::int32_t error = -1;
  };

  Outcome Connect(CFakeFeatureHost& to, const std::vector<std::u16string>& names,
                  const std::vector<std::vector<std::u16string>>& attributeNames = {}) {
    Variant objectNames = StringArray(names);
    Variant lists = StringArrayList(attributeNames);
    Outcome outcome;
    outcome.result = object->ConnectFeature(platform::BStr(u"Diagnostics"), &to, &objectNames, &lists,
                                            &outcome.available, &outcome.error);
    // The borrowed names come back as they went.
    EXPECT_EQ(Texts(objectNames), names);
    return outcome;
  }

  bool Enabled(platform::ui::ControlId id) { return dialog->Child(id)->IsEnabled(); }
  int Rows() { return dialog->Child(201)->AsListView()->ItemCount(); }

  CSettingsSandbox settings;
  platform::ui::CHeadlessBackend backend;
  platform::ui::CHeadlessHostWindow* hostWindow = nullptr;
  ComPtr<IOrvoDiagnosticControl> control;
  COrvoDiagnosticControl* object = nullptr;
  platform::ui::IDialog* dialog = nullptr;
  CFakeFeatureHost host;
};

}  // namespace orvo::test
