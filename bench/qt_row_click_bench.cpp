// A click on a row of the event list on real Qt widgets (offscreen), as the panel's export makes
// one on every row to read its details, beside a bare QTreeView over the same four columns that
// selects the same row and brings it into view.
#include <QAbstractTableModel>
#include <QApplication>
#include <QItemSelectionModel>
#include <QScrollBar>
#include <QTreeView>
#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bench/paired_timing.h"
#include "bench/qt_generated_control.h"
#include "platform/ui/messages.h"
#include "platform/ui/qt/qt_backend.h"
#include "tests/support/control_fixture.h"

namespace orvo::bench {
namespace {

constexpr int kColumns = 4;

// The list's four columns as plain texts.
class CTextModel : public QAbstractTableModel {
 public:
  explicit CTextModel(std::array<std::vector<std::u16string>, kColumns> columns) : columns(std::move(columns)) {}

  int rowCount(const QModelIndex& parent = QModelIndex()) const override {
    return parent.isValid() ? 0 : static_cast<int>(columns[0].size());
  }
  int columnCount(const QModelIndex& parent = QModelIndex()) const override { return parent.isValid() ? 0 : kColumns; }
  QVariant data(const QModelIndex& index, int role) const override {
    if (role != Qt::DisplayRole) return {};
    const std::u16string& text = columns[static_cast<std::size_t>(index.column())][static_cast<std::size_t>(index.row())];
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
  }

 private:
  std::array<std::vector<std::u16string>, kColumns> columns;
};

// A press and release on the row, brought to the top of the list first when it is out of view.
void ClickRow(platform::ui::IListView& list, QTreeView& view, int row) {
  std::optional<platform::ui::Rect> rect = list.ItemRect(row);
  if (!rect) return;
  if (rect->top < 0 || rect->bottom > list.ClientSize().cy) {
    view.verticalScrollBar()->setValue(row);
    rect = list.ItemRect(row);
    if (!rect) return;
  }
  const platform::ui::Point point{rect->left + 2, rect->top + 2};
  list.SendMessage(platform::ui::LeftButtonDownMessage(point));
  platform::ui::Message release = platform::ui::LeftButtonDownMessage(point);
  release.code = platform::ui::WM_LBUTTONUP;
  release.wParam = 0;
  list.SendMessage(release);
  QApplication::processEvents();
}

void BM_QtClickRow(benchmark::State& state) {
  {
    const int entries = static_cast<int>(state.range(0));
    const CQtGeneratedControl control(entries);
    platform::ui::IListView& list = control.List();
    auto* view = qobject_cast<QTreeView*>(platform::ui::CQtBackend::WidgetOf(&list));
    std::array<std::vector<std::u16string>, kColumns> columns;
    for (int column = 0; column < kColumns; ++column) columns[static_cast<std::size_t>(column)] = control.ColumnTexts(column);
    CTextModel model(std::move(columns));
    QTreeView bare;
    ShowBareView(bare, model);

    CPairTimes times;
    int step = 0;
    for (auto _ : state) {
      // Rows spread over the whole list, as a walk over every row reaches them all.
      const int row = static_cast<int>((static_cast<long long>(step++) * 7919) % entries);
      const double floor = SecondsOf([&] {
        const QModelIndex index = model.index(row, 0);
        bare.selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        bare.scrollTo(index, QAbstractItemView::PositionAtTop);
        QApplication::processEvents();
      });
      const double work = SecondsOf([&] { ClickRow(list, *view, row); });
      times.Add(state, work, floor);
    }
    times.Report(state);
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_QtClickRow)->Apply(BufferSizes)->Complexity(benchmark::oN);

}  // namespace
}  // namespace orvo::bench

int main(int argc, char** argv) { return orvo::bench::RunQtBenchmarks(argc, argv); }
