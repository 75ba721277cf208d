// The Text/Hex switch on real Qt widgets (offscreen), beside a bare QTreeView over a model that
// holds both forms of the same column and tells its view of the switch in one notification.
#include <QAbstractButton>
#include <QAbstractTableModel>
#include <QApplication>
#include <QTreeView>
#include <QWidget>
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/generated_connection.h"
#include "bench/paired_timing.h"
#include "platform/ui/qt/qt_backend.h"
#include "tests/support/control_fixture.h"

namespace orvo::bench {
namespace {

// Four columns of texts whose last one shows one of two forms.
class CTwoFormModel : public QAbstractTableModel {
 public:
  CTwoFormModel(std::vector<std::u16string> textForm, std::vector<std::u16string> hexForm)
      : forms{std::move(textForm), std::move(hexForm)} {}

  int rowCount(const QModelIndex& parent = QModelIndex()) const override {
    return parent.isValid() ? 0 : static_cast<int>(forms[0].size());
  }
  int columnCount(const QModelIndex& parent = QModelIndex()) const override { return parent.isValid() ? 0 : 4; }
  QVariant data(const QModelIndex& index, int role) const override {
    if (role != Qt::DisplayRole || index.column() != kEventColumn) return {};
    const std::u16string& text = forms[shown][static_cast<std::size_t>(index.row())];
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
  }

  void Switch() {
    shown = 1 - shown;
    emit dataChanged(index(0, kEventColumn), index(rowCount() - 1, kEventColumn));
  }

 private:
  static constexpr int kEventColumn = test::kEventColumn;
  std::vector<std::u16string> forms[2];
  int shown = 0;
};

// The texts of one column of a list view, top to bottom.
std::vector<std::u16string> ColumnTexts(platform::ui::IListView& list, int column) {
  std::vector<std::u16string> texts;
  for (int row = 0; row < list.ItemCount(); ++row) texts.push_back(list.ItemText(row, column));
  return texts;
}

void ClickRadio(platform::ui::IDialog& dialog, platform::ui::ControlId id) {
  static_cast<QAbstractButton*>(platform::ui::CQtBackend::WidgetOf(dialog.Child(id)))->click();
  QApplication::processEvents();
}

// One switch a round, alternately to Hex and back to Text, in the control and in the bare view.
void BM_QtSwitchFormat(benchmark::State& state) {
  platform::ui::CQtBackend backend;
  platform::ui::InstallBackend(&backend);
  auto hostWidget = std::make_unique<QWidget>();
  hostWidget->resize(640, 460);
  hostWidget->show();
  {
    CGeneratedConnection connection(static_cast<int>(state.range(0)), backend.WrapWidget(hostWidget.get()));
    platform::ui::IDialog& dialog = *connection.control->ControlWindow();
    dialog.Move(platform::ui::Rect::FromXYWH(0, 0, 600, 407), true);
    connection.Connect();
    QApplication::processEvents();

    auto& list = *dynamic_cast<platform::ui::IListView*>(dialog.Child(test::kEventList));
    const std::vector<std::u16string> textForm = ColumnTexts(list, test::kEventColumn);
    ClickRadio(dialog, test::kHexRadio);
    const std::vector<std::u16string> hexForm = ColumnTexts(list, test::kEventColumn);
    ClickRadio(dialog, test::kTextRadio);

    CTwoFormModel model(textForm, hexForm);
    QTreeView bare;
    bare.setModel(&model);
    bare.setUniformRowHeights(true);
    bare.setRootIsDecorated(false);
    bare.resize(590, 180);
    bare.show();
    QApplication::processEvents();

    CPairTimes times;
    bool toHex = true;
    for (auto _ : state) {
      const double floor = SecondsOf([&] {
        model.Switch();
        QApplication::processEvents();
      });
      const double work = SecondsOf([&] { ClickRadio(dialog, toHex ? test::kHexRadio : test::kTextRadio); });
      times.Add(state, work, floor);
      toHex = !toHex;
    }
    times.Report(state);
    connection.Disconnect();
  }
  hostWidget.reset();
  QApplication::processEvents();
  platform::ui::InstallBackend(nullptr);
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_QtSwitchFormat)->Apply(BufferSizes)->Complexity(benchmark::oN);

}  // namespace
}  // namespace orvo::bench

// The widgets need one QApplication for the whole run; without a display they draw offscreen.
int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
