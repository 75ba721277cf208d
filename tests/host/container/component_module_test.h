#pragma once
#include <gtest/gtest.h>

#include "platform/activation/activation.h"
#include "platform/ui/headless/headless_backend.h"
#include "tests/server/component_module.h"
#include "tests/support/settings_sandbox.h"

namespace orvo::test {

// The built component module loaded, in a settings root of the test's own, on the headless
// backend. Registering it is left to the test.
class ComponentModuleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::ui::InstallBackend(&backend);
    ASSERT_TRUE(module.Loaded());
  }
  void TearDown() override {
    platform::CoFreeUnusedLibraries();
    platform::ui::InstallBackend(nullptr);
  }

  CSettingsSandbox sandbox;
  platform::ui::CHeadlessBackend backend;
  CComponentModule module;
};

}  // namespace orvo::test
