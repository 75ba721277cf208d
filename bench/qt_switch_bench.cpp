// The Text/Hex switch on real Qt widgets (offscreen), beside a bare QTreeView over a model that
// holds both forms of the same column and tells its view of the switch of the rows in view, in
// one notification: all a view needs to be told to paint what changed.
#include <QAbstractButton>
#include <QAbstractTableModel>
#include <QApplication>
#include <QTreeView>
#include <benchmark/benchmark.h>

#include <memory>
#include <utility>
#include <string>
#include <vector>

#include "bench/paired_timing.h"
#include "bench/qt_generated_control.h"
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

  // The rows from `first` to `last` are those in view.
  void Switch(int first, int last) {
    shown = 1 - shown;
    emit dataChanged(index(first, kEventColumn), index(last, kEventColumn));
  }

 private:
  static constexpr int kEventColumn = test::kEventColumn;
  std::vector<std::u16string> forms[2];
  int shown = 0;
};

void ClickRadio(platform::ui::IDialog& dialog, platform::ui::ControlId id) {
  static_cast<QAbstractButton*>(platform::ui::CQtBackend::WidgetOf(dialog.Child(id)))->click();
  QApplication::processEvents();
}

// One switch a round, alternately to Hex and back to Text, in the control and in the bare view.
// The first and the last row a view shows.
std::pair<int, int> RowsInView(const QTreeView& view, int rows) {
  const QRect area = view.viewport()->rect();
  const QModelIndex top = view.indexAt(area.topLeft());
  const QModelIndex bottom = view.indexAt(area.bottomLeft());
  const int first = top.isValid() ? top.row() : 0;
  return {first, bottom.isValid() ? bottom.row() : rows - 1};
}

void BM_QtSwitchFormat(benchmark::State& state, host::GeneratedTexts texts) {
  {
    const CQtGeneratedControl control(static_cast<int>(state.range(0)), texts);
    platform::ui::IDialog& dialog = control.Dialog();
    const std::vector<std::u16string> textForm = control.ColumnTexts(test::kEventColumn);
    ClickRadio(dialog, test::kHexRadio);
    const std::vector<std::u16string> hexForm = control.ColumnTexts(test::kEventColumn);
    ClickRadio(dialog, test::kTextRadio);

    CTwoFormModel model(textForm, hexForm);
    QTreeView bare;
    ShowBareView(bare, model);

    const auto [first, last] = RowsInView(bare, model.rowCount());
    CPairTimes times;
    bool toHex = true;
    for (auto _ : state) {
      const double floor = SecondsOf([&] {
        model.Switch(first, last);
        QApplication::processEvents();
      });
      const double work = SecondsOf([&] { ClickRadio(dialog, toHex ? test::kHexRadio : test::kTextRadio); });
      times.Add(state, work, floor);
      toHex = !toHex;
    }
    times.Report(state);
  }
  state.SetComplexityN(state.range(0));
}
ORVO_BENCH_BOTH_TEXTS(BM_QtSwitchFormat, benchmark::oN);

}  // namespace
}  // namespace orvo::bench

int main(int argc, char** argv) { return orvo::bench::RunQtBenchmarks(argc, argv); }
