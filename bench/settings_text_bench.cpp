// How reading a settings root's file scales with its size, from a few classes to a store of
// some 60 MB, measured beside its floor (paired_timing.h): the same bytes split into lines, the
// least any reading of them costs. Judged by two figures: the counter "ratio", which must stay
// about the same from size to size, and the growth of the time itself, which must be linear. Keys
// come in the store's own order and shuffled, as a script that appends to the file leaves them.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "bench/paired_timing.h"
#include "platform/registry/settings_text.h"

namespace {

enum class Order { Store, Shuffled };

// A classes root of `classes` registered classes, each a class key with its name and an
// in-process server key with its module path and threading model.
std::string GeneratedStore(int classes, Order order) {
  std::vector<std::string> blocks;
  blocks.reserve(static_cast<std::size_t>(classes));
  for (int i = 0; i < classes; ++i) {
    char clsid[64];
    std::snprintf(clsid, sizeof clsid, "{%08X-0000-4000-8000-%012X}", static_cast<unsigned>(i) * 2654435761u,
                  static_cast<unsigned>(i));
    const std::string key = std::string("CLSID\\") + clsid;
    blocks.push_back("[" + key + "]\n@=sz:\"Generated Class " + std::to_string(i) + "\"\n[" + key +
                     "\\InprocServer32]\n@=sz:\"/opt/orvo/modules/generated_" + std::to_string(i % 97) +
                     ".so\"\n\"ThreadingModel\"=sz:\"Apartment\"\n");
  }
  if (order == Order::Store) {
    std::sort(blocks.begin(), blocks.end());
  } else {
    std::shuffle(blocks.begin(), blocks.end(), std::mt19937(7));
  }
  std::string text = "; Orvo settings store, HKEY_CLASSES_ROOT\n[CLSID]\n";
  for (const std::string& block : blocks) text += block;
  return text;
}

// The floor: every line found and touched once.
std::size_t SplitLines(std::string_view text) {
  std::size_t touched = 0;
  while (!text.empty()) {
    const auto end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    touched += line.size() + static_cast<unsigned char>(line.empty() ? 0 : line.front());
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  }
  return touched;
}

void StoreSizes(benchmark::internal::Benchmark* b) {
  b->Arg(1'000)->Arg(10'000)->Arg(100'000)->Arg(300'000)->Unit(benchmark::kMillisecond)->UseManualTime();
}

// The whole parse into a tree, the tree let go again, each beside the floor on the same bytes.
void BM_ParseSettingsText(benchmark::State& state, Order order) {
  const std::string text = GeneratedStore(static_cast<int>(state.range(0)), order);
  orvo::bench::CPairTimes times;
  for (auto _ : state) {
    const double floor = orvo::bench::SecondsOf([&] { benchmark::DoNotOptimize(SplitLines(text)); });
    const double work = orvo::bench::SecondsOf([&] {
      auto parsed = platform::registry::ParseSettingsText(text);
      if (!parsed) state.SkipWithError(parsed.Error().c_str());
      benchmark::DoNotOptimize(parsed);
    });
    times.Add(state, work, floor);
  }
  times.Report(state);
  state.counters["MB"] = static_cast<double>(text.size()) / 1e6;
  state.SetComplexityN(static_cast<std::int64_t>(text.size()));
}
BENCHMARK_CAPTURE(BM_ParseSettingsText, Store, Order::Store)->Apply(StoreSizes)->Complexity(benchmark::oN);
BENCHMARK_CAPTURE(BM_ParseSettingsText, Shuffled, Order::Shuffled)->Apply(StoreSizes)->Complexity(benchmark::oN);

}  // namespace

BENCHMARK_MAIN();
