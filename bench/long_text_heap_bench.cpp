// The heap one very long event text costs on its way from a module-data file to the screen: the
// file is loaded, served by the feature host and read by the control on the headless backend,
// whose list and detail box hold what the screen shows. The figures are in units of the text's
// size in the file (UTF-8, one byte a character here), so 2.0 means two UTF-16 copies.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "bench/counting_heap.h"
#include "bench/generated_connection.h"
#include "host/module_data_file.h"
#include "platform/ui/headless/headless_backend.h"
#include "platform/ui/headless/headless_dialog.h"
#include "platform/ui/headless/headless_host_window.h"


namespace orvo::bench {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kTextBytes = 100'000'000;
constexpr std::string_view kTextPiece = "Pump ";

// Which text of the one entry is long: the short text shows in the list, the long text in the
// detail box of the marked first row.
enum LongField { kShortText = 0, kLongText = 1 };

// A module-data file of one entry whose English short or long text is kTextBytes of ASCII.
class CLongTextFile {
 public:
  explicit CLongTextFile(LongField field)
      : file(fs::temp_directory_path() / ("orvo_long_text_bench_" + std::to_string(::getpid()) + ".json")) {
    std::string text;
    text.reserve(kTextBytes);
    while (text.size() < kTextBytes) text += kTextPiece;
    std::ofstream out(file, std::ios::binary);
    out << R"({"languages": ["ENGLISH"], "entries": [{"timestamp": "2009-03-02T06:58:12.410", "eventId": "5101", )"
        << R"("hex": "5101FF0000000000949C6AEC", "texts": {"ENGLISH": {")" << (field == kShortText ? "short" : "long")
        << R"(": ")" << text << R"("}}}]})";
  }
  ~CLongTextFile() { fs::remove(file); }
  CLongTextFile(const CLongTextFile&) = delete;
  CLongTextFile& operator=(const CLongTextFile&) = delete;

  const fs::path file;
};

struct CInstalled {
  explicit CInstalled(platform::ui::IBackend* backend) { platform::ui::InstallBackend(backend); }
  ~CInstalled() { platform::ui::InstallBackend(nullptr); }
};

// Peak and held heap from loading the file to the filled list and detail box (the control's
// first reading, inside ConnectFeature), and the host's own: its peak while it loads the file and
// what it holds once the file is loaded.
void BM_LongTextHeap(benchmark::State& state) {
  const CLongTextFile generated(static_cast<LongField>(state.range(0)));
  platform::ui::CHeadlessBackend backend;
  const CInstalled installed(&backend);
  long long peak = 0;
  long long held = 0;
  long long hostHeld = 0;
  long long loadPeak = 0;
  for (auto _ : state) {
    const long long before = heapBytes.load();
    peakBytes.store(before);
    {
      auto data = std::make_shared<const host::ModuleData>(*host::LoadModuleDataFile(generated.file));
      hostHeld = heapBytes.load() - before;
      loadPeak = peakBytes.load() - before;
      CGeneratedConnection connection(std::move(data), &backend.CreateHostWindow());
      platform::ui::CHeadlessDialog::From(connection.control->ControlWindow())->Resize({600, 407});
      connection.Connect();
      backend.PumpMessages();
      held = heapBytes.load() - before;
      peak = peakBytes.load() - before;
    }
  }
  const auto times = [](long long bytes) { return static_cast<double>(bytes) / static_cast<double>(kTextBytes); };
  state.counters["text_MB"] = static_cast<double>(kTextBytes) / 1e6;
  state.counters["peak_x"] = times(peak);
  state.counters["held_x"] = times(held);
  state.counters["host_held_x"] = times(hostHeld);
  state.counters["load_peak_x"] = times(loadPeak);
}
BENCHMARK(BM_LongTextHeap)->Arg(kShortText)->Arg(kLongText)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvo::bench

BENCHMARK_MAIN();
