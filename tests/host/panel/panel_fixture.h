#pragma once
#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "host/panel/feature_session.h"
#include "host/panel/panel_window.h"
#include "interfaces/dialog_control_ids.h"
#include "platform/ui/qt/qt_backend.h"
#include "platform/ui/qt/qt_prompts.h"
#include "platform/ui/qt/qt_text.h"
#include "tests/server/component_module.h"
#include "tests/support/settings_sandbox.h"

namespace orvo::panel::testing {

// The window backend of the whole test run, installed before the component module first loads.
platform::ui::CQtBackend& TestBackend();

inline QString SamplesFolder() { return QStringLiteral(ORVO_SAMPLES_DIR); }
inline QString SampleFile() { return SamplesFolder() + QStringLiteral("/module-data.json"); }

// A settings root of the test's own, with the built component module registered into it and
// SharedPath naming the built language modules, as a user's set-up leaves them. A failure here
// is not fatal, so that the tests still run and fail rather than being skipped.
class CRegisteredComponent : public ::testing::Environment {
 public:
  void SetUp() override {
    sandbox = std::make_unique<orvo::test::CSettingsSandbox>();
    module = std::make_unique<orvo::test::CComponentModule>();
    EXPECT_TRUE(module->Loaded());
    if (!module->Loaded()) return;
    EXPECT_EQ(module->registerServer(), S_OK);
  }
  void TearDown() override {
    module.reset();
    sandbox.reset();
  }

 private:
  std::unique_ptr<orvo::test::CSettingsSandbox> sandbox;
  std::unique_ptr<orvo::test::CComponentModule> module;
};

// Control IDs of the control's dialog, as the user finds them.
using control_ids::kCloseButton;
using control_ids::kDetailBox;
using control_ids::kEventHelpButton;
using control_ids::kEventIdBox;
using control_ids::kEventList;
using control_ids::kHelpButton;
using control_ids::kHexRadio;
using control_ids::kPositionBox;
using control_ids::kSaveButton;
using control_ids::kUpdateButton;

// The panel's main window on the sample, shown, with message boxes and save dialogs answered by
// the test and recent files kept in a settings file of the test's own.
class PanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(scratch.isValid());
    TestBackend().SetPrompts(&prompts);
  }
  void TearDown() override {
    window.reset();
    TestBackend().SetPrompts(nullptr);
  }

  QString PreferencesFile() const { return scratch.filePath(QStringLiteral("panel.ini")); }
  // The preferences as the next panel reads them.
  std::unique_ptr<CPanelPreferences> Preferences() const {
    return std::make_unique<CPanelPreferences>(PreferencesFile().toStdString());
  }

  // Opens the panel with the options (the sample when they name no file) and shows it.
  void OpenPanel(PanelOptions options = {}) {
    if (!options.file) options.file = SampleFile();
    window = std::make_unique<CPanelWindow>(TestBackend(), options, Preferences());
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    Pump();
  }

  // Lets posted messages and repaints run, as the event loop would between two user actions.
  static void Pump() {
    for (int round = 0; round < 4; ++round) {
      QCoreApplication::sendPostedEvents();
      QCoreApplication::processEvents();
    }
  }

  platform::ui::IDialog* Dialog() const { return window->Session() ? window->Session()->Dialog() : nullptr; }
  platform::ui::IWindow* Child(platform::ui::ControlId id) const { return Dialog()->Child(id); }
  platform::ui::IListView* List() const { return Child(kEventList)->AsListView(); }
  QString TextOf(platform::ui::ControlId id) const { return platform::ui::ToQString(Child(id)->Text()); }
  QTreeView* ListWidget() const {
    return static_cast<QTreeView*>(platform::ui::CQtBackend::WidgetOf(Child(kEventList)));
  }

  std::vector<std::vector<QString>> Rows() const {
    std::vector<std::vector<QString>> rows;
    for (int row = 0; row < List()->ItemCount(); ++row) {
      rows.emplace_back();
      for (int column = 0; column < List()->ColumnCount(); ++column)
        rows.back().push_back(platform::ui::ToQString(List()->ItemText(row, column)));
    }
    return rows;
  }

  // A real click of the mouse into the row, and what the event loop does after it.
  void ClickRow(int row) {
    const platform::ui::Rect rect = *List()->ItemRect(row);
    QTest::mouseClick(ListWidget()->viewport(), Qt::LeftButton, {}, QPoint(rect.left + 10, rect.top + 2));
    Pump();
  }
  void ClickButton(platform::ui::ControlId id) {
    auto* button = qobject_cast<QAbstractButton*>(platform::ui::CQtBackend::WidgetOf(Child(id)));
    ASSERT_NE(button, nullptr) << "control " << id;
    QTest::mouseClick(button, Qt::LeftButton);
    Pump();
  }
  int RowOfEvent(const QString& eventId) {
    for (int row = 0; row < List()->ItemCount(); ++row) {
      ClickRow(row);
      if (TextOf(kEventIdBox) == QStringLiteral("16# ") + eventId) return row;
    }
    return -1;
  }

  QTemporaryDir scratch;
  platform::ui::CScriptedPrompts prompts;
  std::unique_ptr<CPanelWindow> window;
};

}  // namespace orvo::panel::testing
