// How the control's reading, sorting, format switch and detail view scale with the size of the
// buffer, from a few entries to the largest buffer a controller keeps. Judged by the ratios
// between sizes: every measure here should grow linearly (or n log n for sorting) with the number
// of entries, and showing one event's details should not grow at all.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "tests/support/control_fixture.h"

namespace orvo::test {
namespace {

enum class Access { Standard, Extended };

// A control on the headless backend, connected to a scripted host that serves `entries` entries.
class CBenchControl {
 public:
  CBenchControl(Access access, int entries) {
    platform::ui::InstallBackend(&backend);
    void* object = nullptr;
    COrvoDiagnosticControl::CreateInstance(nullptr, IOrvoDiagnosticControl::Iid, &object);
    automation = static_cast<IOrvoDiagnosticControl*>(object);
    control = static_cast<COrvoDiagnosticControl*>(automation);
    control->CreateControlWindow(&backend.CreateHostWindow());
    dialog = platform::ui::CHeadlessDialog::From(control->ControlWindow());
    dialog->Resize({600, 407});

    const bool extended = access == Access::Extended;
    automation->AccessDiagEx(extended ? 1 : 0);
    const std::vector<DiagnosticEntry> sample = SampleEntries(entries);
    host.replies[u"DiagnosticLanguage"] = LanguageReply({u"ENGLISH", u"GERMAN"});
    host.replies[u"Personality"] = PersonalityReply();
    host.replies[extended ? u"Diagnostic_Ex" : u"Diagnostic"] = extended ? ExtendedReply(sample) : StandardReply(sample);
    const std::u16string buffer = extended ? u"Diagnostic_Ex" : u"Diagnostic";
    platform::Variant names = StringArray({u"DiagnosticLanguage", u"Personality", buffer});
    platform::Variant lists = StringArrayList({{u"Count"}, {u"Name"}, {u"Count", u"TimeDiff"}});
    std::int32_t available = 0;
    std::int32_t error = 0;
    control->ConnectFeature(platform::BStr(u"Diagnostic Buffer"), &host, &names, &lists, &available, &error);
    backend.PumpMessages();
  }

  ~CBenchControl() {
    std::int32_t error = 0;
    control->DisconnectFeature(&error);
    automation->Release();
    platform::ui::InstallBackend(nullptr);
  }

  CBenchControl(const CBenchControl&) = delete;
  CBenchControl& operator=(const CBenchControl&) = delete;

  platform::ui::CHeadlessListView& List() const { return *dialog->FindListView(kEventList); }

  CSettingsSandbox settings;
  platform::ui::CHeadlessBackend backend;
  CFakeFeatureHost host;
  IOrvoDiagnosticControl* automation = nullptr;
  COrvoDiagnosticControl* control = nullptr;
  platform::ui::CHeadlessDialog* dialog = nullptr;

};

void Sizes(benchmark::internal::Benchmark* b) {
  b->Arg(1'000)->Arg(10'000)->Arg(99'999)->Unit(benchmark::kMillisecond);
}

// A whole re-reading as the Update button runs it, including the scripted host's copy of its reply
// into the request arrays.
void BM_Reading(benchmark::State& state, Access access) {
  const auto entries = static_cast<int>(state.range(0));
  CBenchControl bench(access, entries);
  for (auto _ : state) {
    std::int32_t errorId = 0;
    bench.automation->UpdateDiagBuff(&errorId);
    bench.backend.PumpMessages();
  }
  if (bench.List().ItemCount() != entries) state.SkipWithError("the list was not filled");
  state.SetComplexityN(entries);
}
BENCHMARK_CAPTURE(BM_Reading, Standard, Access::Standard)->Apply(Sizes)->Complexity(benchmark::oN);
BENCHMARK_CAPTURE(BM_Reading, Extended, Access::Extended)->Apply(Sizes)->Complexity(benchmark::oN);

// A click on a header; clicks on "No." alternate between descending and ascending.
void BM_Sort(benchmark::State& state, int column) {
  const auto entries = static_cast<int>(state.range(0));
  CBenchControl bench(Access::Standard, entries);
  for (auto _ : state) bench.List().ClickHeader(column);
  state.SetComplexityN(entries);
}
BENCHMARK_CAPTURE(BM_Sort, ByNumber, kNumberColumn)->Apply(Sizes)->Complexity(benchmark::oNLogN);
BENCHMARK_CAPTURE(BM_Sort, ByEvent, kEventColumn)->Apply(Sizes)->Complexity(benchmark::oNLogN);

// A click on "Hex" and one on "Text": every row's Event column rewritten twice.
void BM_SwitchFormat(benchmark::State& state, Access access) {
  const auto entries = static_cast<int>(state.range(0));
  CBenchControl bench(access, entries);
  for (auto _ : state) {
    bench.dialog->ClickChild(kHexRadio);
    bench.dialog->ClickChild(kTextRadio);
  }
  state.SetComplexityN(entries);
}
BENCHMARK_CAPTURE(BM_SwitchFormat, Standard, Access::Standard)->Apply(Sizes)->Complexity(benchmark::oN);
BENCHMARK_CAPTURE(BM_SwitchFormat, Extended, Access::Extended)->Apply(Sizes)->Complexity(benchmark::oN);

// The details of one event after another, each found by its number in the reply.
void BM_ShowEventDetails(benchmark::State& state, Access access) {
  const auto entries = static_cast<int>(state.range(0));
  CBenchControl bench(access, entries);
  int row = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(bench.control->ShowEventDetails(row, false));
    row = (row + 7919) % entries;
  }
  state.SetComplexityN(entries);
}
BENCHMARK_CAPTURE(BM_ShowEventDetails, Standard, Access::Standard)
    ->Arg(1'000)->Arg(10'000)->Arg(99'999)->Complexity(benchmark::o1);
BENCHMARK_CAPTURE(BM_ShowEventDetails, Extended, Access::Extended)
    ->Arg(1'000)->Arg(10'000)->Arg(99'999)->Complexity(benchmark::o1);

// The Save button: the event log of the whole buffer written to a file and put in place.
void BM_ExportEventLog(benchmark::State& state, Access access) {
  const auto entries = static_cast<int>(state.range(0));
  CBenchControl bench(access, entries);
  const std::filesystem::path file = bench.settings.Folder() / "EventLog.txt";
  for (auto _ : state) {
    bench.backend.QueueSaveFileAnswer(file.u16string());
    bench.dialog->ClickChild(kSaveButton);
  }
  std::error_code ignored;
  if (std::filesystem::file_size(file, ignored) == 0) state.SkipWithError("no event log was written");
  state.SetComplexityN(entries);
}
BENCHMARK_CAPTURE(BM_ExportEventLog, Standard, Access::Standard)->Apply(Sizes)->Complexity(benchmark::oN);
BENCHMARK_CAPTURE(BM_ExportEventLog, Extended, Access::Extended)->Apply(Sizes)->Complexity(benchmark::oN);

}  // namespace
}  // namespace orvo::test

BENCHMARK_MAIN();
