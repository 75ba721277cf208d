// Opening the control on a buffer whose first entry's long text is one line of 1 MB or 10 MB:
// on real Qt widgets (offscreen), as the panel opens it, beside the headless backend, on which
// orvo-diag opens it. The first reading fills the detail box with that line.
#include <QApplication>
#include <QWidget>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/generated_connection.h"
#include "bench/paired_timing.h"
#include "bench/qt_generated_control.h"
#include "host/module_data_file.h"
#include "platform/ui/headless/headless_backend.h"
#include "platform/ui/headless/headless_dialog.h"
#include "platform/ui/qt/qt_backend.h"

namespace orvo::bench {
namespace {

// One entry whose English long text is one line of `bytes` characters: words, as prose has them.
std::shared_ptr<const host::ModuleData> LongLineData(std::size_t bytes) {
  std::string line;
  line.reserve(bytes + 8);
  while (line.size() < bytes) line += "Pump ";
  line.resize(bytes);
  const std::string json =
      R"({"languages": ["ENGLISH"], "entries": [{"timestamp": "2009-03-02T06:58:12.410", "eventId": "5101", )"
      R"("hex": "5101FF0000000000949C6AEC", "texts": {"ENGLISH": {"short": "Pump started", "long": ")" +
      line + R"("}}}]})";
  return std::make_shared<const host::ModuleData>(*host::ParseModuleData(json, "long line"));
}

void BM_QtLongLineOpen(benchmark::State& state) {
  const auto data = LongLineData(static_cast<std::size_t>(state.range(0)));
  platform::ui::CHeadlessBackend headless;
  platform::ui::CQtBackend qt;
  QWidget hostWidget;
  hostWidget.resize(640, 460);
  hostWidget.show();
  QApplication::processEvents();
  CPairTimes times;
  for (auto _ : state) {
    platform::ui::InstallBackend(&headless);
    const double floor = SecondsOf([&] {
      CGeneratedConnection connection(data, &headless.CreateHostWindow());
      platform::ui::CHeadlessDialog::From(connection.control->ControlWindow())->Resize({600, 407});
      connection.Connect();
      headless.PumpMessages();
    });
    platform::ui::InstallBackend(&qt);
    const double work = SecondsOf([&] {
      CGeneratedConnection connection(data, qt.WrapWidget(&hostWidget));
      connection.control->ControlWindow()->Move(platform::ui::Rect::FromXYWH(0, 0, 600, 407), true);
      connection.Connect();
      QApplication::processEvents();
    });
    platform::ui::InstallBackend(nullptr);
    times.Add(state, work, floor);
  }
  times.Report(state);
}
BENCHMARK(BM_QtLongLineOpen)
    ->Arg(1'000'000)
    ->Arg(10'000'000)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

}  // namespace
}  // namespace orvo::bench

int main(int argc, char** argv) { return orvo::bench::RunQtBenchmarks(argc, argv); }
