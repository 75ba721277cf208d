#include <QApplication>
#include <gtest/gtest.h>

#include "platform/ui/backend.h"
#include "tests/host/panel/panel_fixture.h"

namespace orvo::panel::testing {
namespace {
platform::ui::CQtBackend* backend = nullptr;
}

platform::ui::CQtBackend& TestBackend() { return *backend; }

}  // namespace orvo::panel::testing

// One QApplication and one installed backend for the whole run, both before the component
// module loads. Without a display the panel runs on the offscreen platform, which CTest sets.
int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  platform::ui::CQtBackend backend;
  platform::ui::InstallBackend(&backend);
  orvo::panel::testing::backend = &backend;
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::AddGlobalTestEnvironment(new orvo::panel::testing::CRegisteredComponent);
  const int result = RUN_ALL_TESTS();
  platform::ui::InstallBackend(nullptr);
  return result;
}
