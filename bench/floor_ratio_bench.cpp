// The control's work on realistic buffers, each measured beside its floor: the cheapest way to do
// the same work on the same machine (see paired_timing.h). Entries come from the module-data
// generator, since the cost of sorting and exporting depends on real texts.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <numeric>
#include <string>
#include <vector>

#include "bench/counting_heap.h"
#include "bench/generated_connection.h"
#include "bench/paired_timing.h"
#include "bench/timed_feature_host.h"
#include "host/data_object_replies.h"
#include "platform/text/wide_integer.h"
#include "platform/ui/headless/headless_backend.h"
#include "platform/ui/headless/headless_dialog.h"
#include "platform/ui/headless/headless_host_window.h"
#include "platform/ui/headless/headless_list_view.h"
#include "tests/support/com_arrays.h"
#include "tests/support/control_fixture.h"


namespace orvo::bench {
namespace {

using test::kEventColumn;
using test::kEventList;
using test::kNumberColumn;
using test::kSaveButton;

// The generated buffer's control on the headless backend, the dialog at its template size.
class CHeadlessBuffer {
 public:
  CHeadlessBuffer(int entries, host::GeneratedTexts texts)
      : installed(&backend), connection(entries, &backend.CreateHostWindow(), texts) {
    dialog = platform::ui::CHeadlessDialog::From(connection.control->ControlWindow());
    dialog->Resize({600, 407});
  }

  void Connect(IFeatureHost* through = nullptr) {
    connection.Connect(through);
    backend.PumpMessages();
  }

  void Update() {
    std::int32_t error = 0;
    connection.automation->UpdateDiagBuff(&error);
    backend.PumpMessages();
  }

  host::AttributeReply Reply() const {
    return host::BuildDataObjectReply(*connection.data, u"Diagnostic", u"ENGLISH");
  }

  platform::ui::CHeadlessListView& List() const { return *dialog->FindListView(kEventList); }

  // The texts of one column, top to bottom.
  std::vector<std::u16string> Column(int column) const {
    std::vector<std::u16string> texts;
    for (int row = 0; row < List().ItemCount(); ++row) texts.push_back(List().ItemText(row, column));
    return texts;
  }

  // Brings the rows back into buffer order with clicks on "No.".
  void OrderByNumber() {
    for (int clicks = 0; clicks < 2 && List().ItemText(0, kNumberColumn) != u"1"; ++clicks)
      List().ClickHeader(kNumberColumn);
  }

  // Installs the backend for the control's lifetime.
  struct CInstalled {
    explicit CInstalled(platform::ui::IBackend* backend) { platform::ui::InstallBackend(backend); }
    ~CInstalled() { platform::ui::InstallBackend(nullptr); }
  };

  platform::ui::CHeadlessBackend backend;
  CInstalled installed;
  CGeneratedConnection connection;
  platform::ui::CHeadlessDialog* dialog = nullptr;
};

// Each row's place among the sorted texts, equal texts sharing one: integer keys that sort as
// the texts do.
std::vector<std::uint32_t> RanksOf(const std::vector<std::u16string>& texts) {
  std::vector<std::uint32_t> byText(texts.size());
  std::iota(byText.begin(), byText.end(), 0u);
  std::stable_sort(byText.begin(), byText.end(), [&](std::uint32_t a, std::uint32_t b) { return texts[a] < texts[b]; });
  std::vector<std::uint32_t> ranks(texts.size());
  std::uint32_t rank = 0;
  for (std::size_t i = 0; i < byText.size(); ++i) {
    if (i > 0 && texts[byText[i]] != texts[byText[i - 1]]) ++rank;
    ranks[byText[i]] = rank;
  }
  return ranks;
}

// A click on "Event" from buffer order. The control takes its keys once per reading:
// `firstClick` measures the click that takes them (the first after a reading), beside a stable
// sort of the same texts taken once into an array; a later click finds them taken and compares
// integers, beside a stable sort of integer ranks of the texts taken once.
void SortByEvent(benchmark::State& state, host::GeneratedTexts texts, bool firstClick) {
  CHeadlessBuffer buffer(static_cast<int>(state.range(0)), texts);
  buffer.Connect();
  buffer.OrderByNumber();
  const std::vector<std::u16string> keys = buffer.Column(kEventColumn);
  const std::vector<std::uint32_t> ranks = RanksOf(keys);
  CPairTimes times;
  for (auto _ : state) {
    std::vector<std::uint32_t> order(keys.size());
    std::iota(order.begin(), order.end(), 0u);
    const double floor = SecondsOf([&] {
      if (firstClick)
        std::stable_sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) { return keys[a] < keys[b]; });
      else
        std::stable_sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) { return ranks[a] < ranks[b]; });
    });
    if (firstClick) buffer.connection.control->eventOrderKeys.Forget();
    const double work = SecondsOf([&] { buffer.List().ClickHeader(kEventColumn); });
    times.Add(state, work, floor);
    benchmark::DoNotOptimize(order.data());
    buffer.OrderByNumber();
  }
  times.Report(state);
  state.SetComplexityN(state.range(0));
}
void BM_SortByEvent(benchmark::State& state, host::GeneratedTexts texts) { SortByEvent(state, texts, false); }
void BM_SortByEventFirstClick(benchmark::State& state, host::GeneratedTexts texts) { SortByEvent(state, texts, true); }
ORVO_BENCH_BOTH_TEXTS(BM_SortByEvent, benchmark::oNLogN);
ORVO_BENCH_BOTH_TEXTS(BM_SortByEventFirstClick, benchmark::oNLogN);

// Clicks on "No.", which alternate between descending and ascending, beside a stable sort of the
// numbers taken once into an array, in the same direction.
void BM_SortByNumber(benchmark::State& state, host::GeneratedTexts texts) {
  CHeadlessBuffer buffer(static_cast<int>(state.range(0)), texts);
  buffer.Connect();
  std::vector<int> numbers;
  for (const std::u16string& text : buffer.Column(kNumberColumn)) numbers.push_back(platform::WToI(text));
  std::vector<std::uint32_t> order(numbers.size());
  std::iota(order.begin(), order.end(), 0u);
  bool descending = buffer.List().ItemText(0, kNumberColumn) == u"1";
  CPairTimes times;
  for (auto _ : state) {
    const double floor = SecondsOf([&] {
      std::stable_sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
        return descending ? numbers[a] > numbers[b] : numbers[a] < numbers[b];
      });
    });
    const double work = SecondsOf([&] { buffer.List().ClickHeader(kNumberColumn); });
    times.Add(state, work, floor);
    descending = !descending;
  }
  times.Report(state);
  state.SetComplexityN(state.range(0));
}
ORVO_BENCH_BOTH_TEXTS(BM_SortByNumber, benchmark::oNLogN);

// One plain write of `size` bytes into a new file of `folder`, synchronised and renamed into
// place as a save does it.
void PlainWrite(const std::filesystem::path& folder, const std::string& bytes) {
  const std::filesystem::path temporary = folder / ".floor.tmp";
  const int file = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (file < 0) return;
  benchmark::DoNotOptimize(::write(file, bytes.data(), bytes.size()));
  ::fsync(file);
  ::close(file);
  std::filesystem::rename(temporary, folder / "Floor.txt");
  const int directory = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (directory < 0) return;
  ::fsync(directory);
  ::close(directory);
}

// The Save button in standard access, beside one plain write of as many bytes with the same
// synchronisations.
void BM_ExportStandard(benchmark::State& state, host::GeneratedTexts texts) {
  CHeadlessBuffer buffer(static_cast<int>(state.range(0)), texts);
  buffer.Connect();
  const std::filesystem::path folder = buffer.connection.settings.Folder();
  const std::filesystem::path log = folder / "EventLog.txt";
  const auto save = [&] {
    buffer.backend.QueueSaveFileAnswer(log.u16string());
    buffer.dialog->ClickChild(kSaveButton);
  };
  save();
  std::error_code failure;
  const auto size = std::filesystem::file_size(log, failure);
  if (failure || size == 0) {
    state.SkipWithError("no event log was written");
    return;
  }
  const std::string bytes(static_cast<std::size_t>(size), 'x');
  CPairTimes times;
  for (auto _ : state) {
    const double floor = SecondsOf([&] { PlainWrite(folder, bytes); });
    const double work = SecondsOf(save);
    times.Add(state, work, floor);
  }
  times.Report(state);
  state.counters["bytes"] = static_cast<double>(size);
  state.SetComplexityN(state.range(0));
}
ORVO_BENCH_BOTH_TEXTS(BM_ExportStandard, benchmark::oN);

// The reply's characters, names and values, copied once into one block.
std::size_t CopyIntoOneBlock(const host::AttributeReply& reply) {
  std::size_t size = 0;
  for (const std::u16string& name : reply.names) size += name.size();
  for (const std::u16string& value : reply.values) size += value.size();
  const auto block = std::make_unique_for_overwrite<char16_t[]>(size);
  char16_t* at = block.get();
  for (const std::u16string& name : reply.names) at = std::copy(name.begin(), name.end(), at);
  for (const std::u16string& value : reply.values) at = std::copy(value.begin(), value.end(), at);
  benchmark::DoNotOptimize(block.get());
  return size;
}

// The control's share of a standard reading (the Update button, less the time spent inside the
// host's GetDataObject during it), beside copying the reply's characters once into one block.
// Every reading is a first one: the host is told of its data afresh before it, so it keeps no
// reply whose texts the next could share. The share includes letting go of the previous
// reading's reply, which the control holds until the next.
void BM_ReadingShare(benchmark::State& state, host::GeneratedTexts texts) {
  CHeadlessBuffer buffer(static_cast<int>(state.range(0)), texts);
  CTimedFeatureHost timedHost(buffer.connection.featureHost);
  buffer.Connect(&timedHost);
  const host::AttributeReply reply = buffer.Reply();
  CPairTimes times;
  std::vector<double> hostTimes;
  for (auto _ : state) {
    const double floor = SecondsOf([&] { benchmark::DoNotOptimize(CopyIntoOneBlock(reply)); });
    buffer.connection.featureHost->ReplaceData(buffer.connection.data);
    timedHost.TakeSeconds();
    const double reading = SecondsOf([&] { buffer.Update(); });
    const double host = timedHost.TakeSeconds();
    hostTimes.push_back(host);
    times.Add(state, reading - host, floor);
  }
  times.Report(state);
  state.counters["host_ms"] = Median(hostTimes) * 1e3;
  state.SetComplexityN(state.range(0));
  // The control lets go of the timed host before it goes.
  buffer.connection.Disconnect();
}
ORVO_BENCH_BOTH_TEXTS(BM_ReadingShare, benchmark::oN);

long long Utf16Bytes(const std::vector<std::u16string>& texts) {
  long long bytes = 0;
  for (const std::u16string& text : texts) bytes += static_cast<long long>(text.size()) * 2;
  return bytes;
}

// The heap the control holds after a standard reading, beside the reply's UTF-16 bytes.
void BM_HeapAfterReading(benchmark::State& state, host::GeneratedTexts texts) {
  CHeadlessBuffer buffer(static_cast<int>(state.range(0)), texts);
  const host::AttributeReply reply = buffer.Reply();
  const long long replyBytes = Utf16Bytes(reply.names) + Utf16Bytes(reply.values);
  long long held = 0;
  for (auto _ : state) {
    const long long before = heapBytes.load();
    const double seconds = SecondsOf([&] { buffer.Connect(); });
    held = heapBytes.load() - before;
    state.SetIterationTime(seconds);
    buffer.connection.Disconnect();
    buffer.connection.featureHost->ClearCalls();
  }
  state.counters["held_MiB"] = static_cast<double>(held) / (1 << 20);
  state.counters["reply_MiB"] = static_cast<double>(replyBytes) / (1 << 20);
  state.counters["ratio"] = replyBytes > 0 ? static_cast<double>(held) / static_cast<double>(replyBytes) : 0;
}
BENCHMARK_CAPTURE(BM_HeapAfterReading, repeated, host::GeneratedTexts::Repeated)->Apply(BufferSizes)->Iterations(1);
BENCHMARK_CAPTURE(BM_HeapAfterReading, distinct, host::GeneratedTexts::Distinct)->Apply(BufferSizes)->Iterations(1);

}  // namespace
}  // namespace orvo::bench

BENCHMARK_MAIN();
