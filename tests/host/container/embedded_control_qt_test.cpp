// The control as a container embeds it on real Qt widgets (offscreen): registered into a settings
// root of the test's own, activated by program identifier, connected to the bundled sample,
// given an ambient colour, deactivated and activated again.
#include <QApplication>
#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

#include "host/container/embedded_control.h"
#include "host/file_feature_host.h"
#include "host/module_data_file.h"
#include "interfaces/dialog_control_ids.h"
#include "platform/activation/activation.h"
#include "platform/ui/qt/qt_backend.h"
#include "tests/server/component_module.h"
#include "tests/support/settings_sandbox.h"
#include "tests/support/read_module_data.h"

namespace orvo::host {
namespace {

using platform::ui::CQtBackend;
using platform::ui::Rect;

class EmbeddedControlQtTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::ui::InstallBackend(&backend);
    ASSERT_TRUE(module.Loaded());
    // Create() activates the component through its registration, so registering has to come first.
    ASSERT_EQ(module.registerServer(), S_OK);
    window = std::make_unique<QWidget>();
    window->resize(640, 460);
    window->show();
    // Starts as a failure code, so the message below has something to print if no result is
    // written.
    HRESULT hr = E_FAIL;
    control = CEmbeddedControl::Create(*backend.WrapWidget(window.get()), Rect::FromXYWH(0, 0, 600, 407), hr);
    ASSERT_NE(control, nullptr) << std::hex << hr;
  }
  void TearDown() override {
    // The control can be missing here when SetUp() failed early.
    if (control) {
      std::int32_t error = 0;
      control->FeatureAccess().DisconnectFeature(&error);
    }
    // The order matters: the control goes before the host and the window it was using, and the
    // objects have to be gone before unused libraries are freed, because a module with live
    // objects cannot be unloaded.
    control.reset();
    featureHost = nullptr;
    window.reset();
    QApplication::processEvents();
    platform::CoFreeUnusedLibraries();
    if (module.Loaded()) {
      EXPECT_EQ(module.unregisterServer(), S_OK);
    }
    platform::ui::InstallBackend(nullptr);
  }

  void ConnectToSample() {
    featureHost = CFeatureHost::Create(std::make_shared<const ModuleData>(test::Succeeded(LoadModuleDataFile(ORVO_SAMPLE_FILE))));
    platform::CExpected<platform::Variant> names = featureHost->DataObjectNamesArgument();
    platform::CExpected<platform::Variant> lists = featureHost->AttributeNameListsArgument();
    ASSERT_TRUE(names && lists) << names.Error() << lists.Error();
    std::int32_t available = 0;
    std::int32_t error = 0;
    ASSERT_EQ(control->FeatureAccess().ConnectFeature(platform::BStr(u"Diagnostic Buffer"), featureHost.Get(),
                                                      &*names, &*lists, &available, &error),
              S_OK);
    ASSERT_EQ(available, 1);
    QApplication::processEvents();
  }

  // Looked up on every call: Deactivate() takes the window away and a new activation makes
  // another, so a stored pointer would go stale.
  QWidget* DialogWidget() const { return CQtBackend::WidgetOf(control->Window()); }

  test::CSettingsSandbox settings;
  CQtBackend backend;
  test::CComponentModule module;
  std::unique_ptr<QWidget> window;
  std::unique_ptr<CEmbeddedControl> control;
  platform::ComPtr<CFeatureHost> featureHost;
};

TEST_F(EmbeddedControlQtTest, ActivatesInTheContainersWindowAndShowsTheSample) {
  ASSERT_EQ(control->Activate(), S_OK);
  ASSERT_NE(DialogWidget(), nullptr);
  // The dialog is a real child of the container's widget, so its geometry is measured from the
  // container's corner.
  EXPECT_EQ(DialogWidget()->parentWidget(), window.get());
  EXPECT_EQ(DialogWidget()->geometry(), QRect(0, 0, 600, 407));
  EXPECT_TRUE(DialogWidget()->isVisible());

  ConnectToSample();
  platform::ui::IDialog* dialog = control->Window()->AsDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->Child(control_ids::kEventList)->AsListView()->ItemCount(), 40);
  EXPECT_EQ(dialog->Child(control_ids::kPositionBox)->Text(), u"1 of 40");

  control->SetPosition(Rect::FromXYWH(10, 10, 620, 440));
  EXPECT_EQ(DialogWidget()->geometry(), QRect(10, 10, 620, 440));
  // The list keeps 5 pixels free on each side: 620 - 10 = 610.
  EXPECT_EQ(CQtBackend::WidgetOf(dialog->Child(control_ids::kEventList))->width(), 610);
  ASSERT_TRUE(window->grab().save("embedded_control.png", "PNG"));
}

TEST_F(EmbeddedControlQtTest, TheAmbientColourPaintsTheDialog) {
  ASSERT_EQ(control->Activate(), S_OK);
  // The colour is set on an active control, and the test reads it back from a drawn pixel, which
  // shows that it reached the painting. At x = 2 the pixel lies left of the list, which starts at
  // 5.
  control->SetBackColour(platform::ui::Rgb(0, 128, 0));
  QApplication::processEvents();
  // The left margin beside the list is the dialog's own background.
  EXPECT_EQ(DialogWidget()->grab().toImage().pixelColor(2, 100), QColor(0, 128, 0));
}

TEST_F(EmbeddedControlQtTest, ANewActivationMakesANewWindow) {
  ASSERT_EQ(control->Activate(), S_OK);
  ConnectToSample();
  // Deactivating ends the window but not the connection. The later update therefore reads all 40
  // entries without a second ConnectFeature.
  EXPECT_EQ(control->Deactivate(), S_OK);
  QApplication::processEvents();
  EXPECT_EQ(control->Window(), nullptr);
  EXPECT_FALSE(control->IsActive());
  ASSERT_EQ(control->Activate(), S_OK);
  ASSERT_NE(DialogWidget(), nullptr);
  // The new window starts as the dialog does: in Text format, Update enabled for the host held.
  platform::ui::IDialog* dialog = control->Window()->AsDialog();
  EXPECT_EQ(dialog->Child(control_ids::kTextRadio)->AsButton()->Check(), platform::ui::CheckState::Checked);
  std::int32_t errorId = -1;
  control->Automation().UpdateDiagBuff(&errorId);
  QApplication::processEvents();
  EXPECT_EQ(dialog->Child(control_ids::kEventList)->AsListView()->ItemCount(), 40);
}

}  // namespace
}  // namespace orvo::host
