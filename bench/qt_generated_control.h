#pragma once
// The control on real Qt widgets (offscreen), connected to the file-backed host of a generated
// buffer, for the benchmarks that time it beside a bare Qt view; and the main function those
// benchmarks share.
#include <QAbstractItemModel>
#include <QApplication>
#include <QTreeView>
#include <QWidget>
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/generated_connection.h"
#include "platform/ui/qt/qt_backend.h"
#include "tests/support/control_fixture.h"

namespace orvo::bench {

class CQtGeneratedControl {
 public:
  // The control in a shown host widget, its dialog at the template's size, connected: the first
  // reading is done and painted.
  explicit CQtGeneratedControl(int entries, host::GeneratedTexts texts = host::GeneratedTexts::Repeated) {
    platform::ui::InstallBackend(&backend);
    hostWidget->resize(640, 460);
    hostWidget->show();
    connection = std::make_unique<CGeneratedConnection>(entries, backend.WrapWidget(hostWidget.get()), texts);
    Dialog().Move(platform::ui::Rect::FromXYWH(0, 0, 600, 407), true);
    connection->Connect();
    QApplication::processEvents();
  }
  ~CQtGeneratedControl() {
    connection->Disconnect();
    connection.reset();
    hostWidget.reset();
    QApplication::processEvents();
    platform::ui::InstallBackend(nullptr);
  }
  CQtGeneratedControl(const CQtGeneratedControl&) = delete;
  CQtGeneratedControl& operator=(const CQtGeneratedControl&) = delete;

  platform::ui::IDialog& Dialog() const { return *connection->control->ControlWindow(); }
  platform::ui::IListView& List() const {
    return *dynamic_cast<platform::ui::IListView*>(Dialog().Child(test::kEventList));
  }
  // The texts of one column of the list, top to bottom.
  std::vector<std::u16string> ColumnTexts(int column) const {
    std::vector<std::u16string> texts;
    for (int row = 0; row < List().ItemCount(); ++row) texts.push_back(List().ItemText(row, column));
    return texts;
  }

 private:
  platform::ui::CQtBackend backend;
  std::unique_ptr<QWidget> hostWidget = std::make_unique<QWidget>();
  std::unique_ptr<CGeneratedConnection> connection;
};

// A bare view over `model`, of the list's size and painted: the floor the control's list is timed
// beside.
inline void ShowBareView(QTreeView& view, QAbstractItemModel& model) {
  view.setModel(&model);
  view.setUniformRowHeights(true);
  view.setRootIsDecorated(false);
  view.setSelectionBehavior(QAbstractItemView::SelectRows);
  view.resize(590, 180);
  view.show();
  QApplication::processEvents();
}

// The widgets need one QApplication for the whole run; without a display they draw offscreen.
inline int RunQtBenchmarks(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace orvo::bench
