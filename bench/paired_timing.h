#pragma once
// Timing a work beside its floor: every iteration runs the floor and the work once each, in turn,
// so both see the same machine. The reported time is the work's; the counter "ratio" is the
// median of the work's times over the median of the floor's.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <vector>

#include "host/module_data_generator.h"

namespace orvo::bench {

// The C library's allocator gathers up the small blocks freed so far only when a large block is
// next asked for, and whichever step asks pays for it. A timed step asks for one at its end, so
// that it pays for the blocks it freed itself and leaves none for the step timed after it.
inline void SettleHeap() {
  void* large = std::malloc(64 * 1024);
  benchmark::DoNotOptimize(large);
  std::free(large);
}

template <typename Step>
double SecondsOf(Step&& step) {
  const auto start = std::chrono::steady_clock::now();
  step();
  SettleHeap();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

inline double Median(std::vector<double> samples) {
  if (samples.empty()) return 0;
  std::sort(samples.begin(), samples.end());
  const std::size_t middle = samples.size() / 2;
  return samples.size() % 2 ? samples[middle] : (samples[middle - 1] + samples[middle]) / 2;
}

class CPairTimes {
 public:
  void Add(benchmark::State& state, double work, double floor) {
    state.SetIterationTime(work);
    works.push_back(work);
    floors.push_back(floor);
  }
  void Report(benchmark::State& state) const {
    const double floor = Median(floors);
    const double work = Median(works);
    state.counters["floor_ms"] = floor * 1e3;
    state.counters["work_ms"] = work * 1e3;
    state.counters["ratio"] = floor > 0 ? work / floor : 0;
  }

 private:
  std::vector<double> works;
  std::vector<double> floors;
};

// Every figure is taken on texts that repeat, as each event's texts do in the generator's plain
// buffers, and on texts that all differ, as they do where modules write values into their texts;
// a benchmark is registered once for each, as NAME/repeated and NAME/distinct.
#define ORVO_BENCH_BOTH_TEXTS(function, complexity)                                                    \
  BENCHMARK_CAPTURE(function, repeated, ::orvo::host::GeneratedTexts::Repeated)                        \
      ->Apply(::orvo::bench::BufferSizes)                                                              \
      ->Complexity(complexity);                                                                        \
  BENCHMARK_CAPTURE(function, distinct, ::orvo::host::GeneratedTexts::Distinct)                        \
      ->Apply(::orvo::bench::BufferSizes)                                                              \
      ->Complexity(complexity)

// 1,000, 10,000 and 99,999 entries, timed by hand.
inline void BufferSizes(benchmark::internal::Benchmark* b) {
  b->Arg(1'000)->Arg(10'000)->Arg(99'999)->Unit(benchmark::kMillisecond)->UseManualTime();
}

}  // namespace orvo::bench
