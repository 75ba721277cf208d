// How reading a settings root's file scales with its size, from a few classes to a store of
// some 60 MB. Judged by two ratios: the parse against its floor (the same bytes split into lines,
// the least any reading of them costs) measured beside it at each size, which must stay about the
// same as the store grows, and the growth from size to size, which must be linear. Keys come in
// the store's own order and shuffled, as a script that appends to the file leaves them.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <string_view>
#include <vector>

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

template <typename F>
double SecondsPerRun(int runs, F&& run) {
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < runs; ++i) run();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / runs;
}

void Sizes(benchmark::internal::Benchmark* b) {
  b->Arg(1'000)->Arg(10'000)->Arg(100'000)->Arg(300'000)->Unit(benchmark::kMillisecond);
}

void BM_SplitLines(benchmark::State& state, Order order) {
  const std::string text = GeneratedStore(static_cast<int>(state.range(0)), order);
  for (auto _ : state) benchmark::DoNotOptimize(SplitLines(text));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
  state.SetComplexityN(static_cast<std::int64_t>(text.size()));
}
BENCHMARK_CAPTURE(BM_SplitLines, Store, Order::Store)->Apply(Sizes)->Complexity(benchmark::oN);
BENCHMARK_CAPTURE(BM_SplitLines, Shuffled, Order::Shuffled)->Apply(Sizes)->Complexity(benchmark::oN);

// The whole parse into a tree; "vs_floor" is its time over the floor's on the same bytes.
void BM_ParseSettingsText(benchmark::State& state, Order order) {
  const std::string text = GeneratedStore(static_cast<int>(state.range(0)), order);
  const auto parse = [&] {
    auto parsed = platform::registry::ParseSettingsText(text);
    if (!parsed) state.SkipWithError(parsed.Error().c_str());
    benchmark::DoNotOptimize(parsed);
  };
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) parse();
  const double parseSeconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
      static_cast<double>(state.iterations());
  const double floorSeconds = SecondsPerRun(5, [&] { benchmark::DoNotOptimize(SplitLines(text)); });
  state.counters["MB"] = static_cast<double>(text.size()) / 1e6;
  state.counters["vs_floor"] = parseSeconds / floorSeconds;
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
  state.SetComplexityN(static_cast<std::int64_t>(text.size()));
}
BENCHMARK_CAPTURE(BM_ParseSettingsText, Store, Order::Store)->Apply(Sizes)->Complexity(benchmark::oN);
BENCHMARK_CAPTURE(BM_ParseSettingsText, Shuffled, Order::Shuffled)->Apply(Sizes)->Complexity(benchmark::oN);

}  // namespace

BENCHMARK_MAIN();
