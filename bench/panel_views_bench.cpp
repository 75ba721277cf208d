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
#include "host/events/event_conditions.h"
#include "host/panel/conditions_timeline.h"
#include "host/panel/list_narrowing.h"
#include "host/panel/rates_strip.h"
#include "platform/ui/qt/qt_backend.h"

namespace orvo::bench {
namespace {

constexpr int kStripWidth = 900;
constexpr int kStripHeight = 96;

std::shared_ptr<const host::ModuleData> Generated(int entries) {
  return std::make_shared<const host::ModuleData>(*host::ParseModuleData(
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

// The conditions of a generated buffer as the control's standard reading in English gets it.
events::BufferConditions GeneratedConditions(const host::ModuleData& data) {
  host::HostCall call;
  call.dataObject = u"Diagnostic";
  call.language = u"ENGLISH";
  return events::ConditionsOfCall(data, &call, {});
}

constexpr int kTimelineWidth = 900;
constexpr int kTimelineHeight = 260;

// A repaint of the timeline (a hover, an expose), and a zoom step with the repaint it causes,
// each beside the same timeline painted without conditions.
void TimeTimeline(benchmark::State& state, bool zoomEachTime) {
  {
    const std::shared_ptr<const host::ModuleData> data = Generated(static_cast<int>(state.range(0)));
    panel::CConditionsTimeline timeline(nullptr);
    panel::CConditionsTimeline empty(nullptr);
    for (panel::CConditionsTimeline* one : {&timeline, &empty}) {
      one->resize(kTimelineWidth, kTimelineHeight);
      one->show();
    }
    timeline.SetConditions(GeneratedConditions(*data));
    empty.SetConditions(events::BufferConditions{});
    QApplication::processEvents();
    QImage picture(kTimelineWidth, kTimelineHeight, QImage::Format_ARGB32_Premultiplied);
    CPairTimes times;
    bool in = true;
    for (auto _ : state) {
      const double floor = SecondsOf([&] {
        if (zoomEachTime) empty.Zoom(in ? 0.8 : 1.25, kTimelineWidth / 2);
        empty.render(&picture);
      });
      const double work = SecondsOf([&] {
        if (zoomEachTime) timeline.Zoom(in ? 0.8 : 1.25, kTimelineWidth / 2);
        timeline.render(&picture);
      });
      in = !in;
      times.Add(state, work, floor);
    }
    times.Report(state);
    std::size_t bars = 0;
    for (const panel::TimelineLane& lane : timeline.Lanes()) bars += lane.bars.size();
    state.counters["lanes"] = static_cast<double>(timeline.Lanes().size());
    state.counters["bars"] = static_cast<double>(bars);
  }
  state.SetComplexityN(state.range(0));
}

void BM_TimelineRedraw(benchmark::State& state) { TimeTimeline(state, false); }
BENCHMARK(BM_TimelineRedraw)->Apply(BufferSizes);
void BM_TimelineZoom(benchmark::State& state) { TimeTimeline(state, true); }
BENCHMARK(BM_TimelineZoom)->Apply(BufferSizes);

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
      filter.states = {{events::StateCondition::Incoming}};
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
