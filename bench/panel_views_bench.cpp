// The panel's views of the buffer on real Qt widgets (offscreen): the rates strip redrawn over a
// generated buffer beside the same strip painted empty, and the list narrowed by a filter (the
// entries that pass taken out of the whole buffer, served, and read by the control) beside a
// reading of a buffer of exactly those entries.
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/generated_connection.h"
#include "bench/paired_timing.h"
#include "bench/qt_generated_control.h"
#include "host/panel/list_narrowing.h"
#include "host/panel/rates_strip.h"
#include "platform/ui/qt/qt_backend.h"

namespace orvo::bench {
namespace {

constexpr int kStripWidth = 900;
constexpr int kStripHeight = 96;

std::shared_ptr<const host::ModuleData> Generated(int entries) {
  return std::make_shared<const host::ModuleData>(host::ParseModuleData(
      host::GenerateModuleData(static_cast<std::size_t>(entries), CGeneratedConnection::kSeed), "generated"));
}

void BM_RatesStripRedraw(benchmark::State& state) {
  {
    const std::shared_ptr<const host::ModuleData> data = Generated(static_cast<int>(state.range(0)));
    panel::CRatesStrip strip(nullptr);
    panel::CRatesStrip empty(nullptr);
    for (panel::CRatesStrip* one : {&strip, &empty}) {
      one->resize(kStripWidth, kStripHeight);
      one->show();
    }
    strip.SetBuffer(*data);
    QApplication::processEvents();
    QImage picture(kStripWidth, kStripHeight, QImage::Format_ARGB32_Premultiplied);
    CPairTimes times;
    for (auto _ : state) {
      const double floor = SecondsOf([&] { empty.render(&picture); });
      const double work = SecondsOf([&] { strip.render(&picture); });
      times.Add(state, work, floor);
    }
    times.Report(state);
    state.counters["bars"] = static_cast<double>(strip.Rates().buckets.size());
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_RatesStripRedraw)->Apply(BufferSizes);

// Narrowing to the incoming entries whose texts hold an "a", about half of a generated buffer.
void BM_NarrowList(benchmark::State& state) {
  {
    platform::ui::CQtBackend backend;
    platform::ui::InstallBackend(&backend);
    auto hostWidget = std::make_unique<QWidget>();
    hostWidget->resize(640, 460);
    hostWidget->show();
    {
      CGeneratedConnection connection(Generated(static_cast<int>(state.range(0))), backend.WrapWidget(hostWidget.get()));
      connection.control->ControlWindow()->Move(platform::ui::Rect::FromXYWH(0, 0, 600, 407), true);
      connection.Connect();
      QApplication::processEvents();
      events::EventFilter filter;
      filter.grep = u"a";
      filter.states = {events::StateCondition::Incoming};
      // The floor's buffer: the same entries as a module of their own, made once.
      const std::shared_ptr<const host::ModuleData> passing = panel::NarrowBuffer(*connection.data, filter, u"ENGLISH").data;
      const auto read = [&] {
        std::int32_t error = 0;
        connection.automation->UpdateDiagBuff(&error);
        QApplication::processEvents();
      };
      CPairTimes times;
      for (auto _ : state) {
        const double floor = SecondsOf([&] {
          connection.featureHost->ReplaceData(passing);
          read();
        });
        const double work = SecondsOf([&] {
          connection.featureHost->ReplaceData(panel::NarrowBuffer(*connection.data, filter, u"ENGLISH").data);
          read();
        });
        times.Add(state, work, floor);
      }
      times.Report(state);
      state.counters["passing"] = static_cast<double>(passing->entries.size());
      connection.Disconnect();
    }
    hostWidget.reset();
    QApplication::processEvents();
    platform::ui::InstallBackend(nullptr);
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_NarrowList)->Apply(BufferSizes)->Complexity(benchmark::oN);

}  // namespace
}  // namespace orvo::bench

int main(int argc, char** argv) { return orvo::bench::RunQtBenchmarks(argc, argv); }
