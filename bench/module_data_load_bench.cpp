// Loading a module-data file, against its floor: a simdjson on-demand pass that visits every
// value of the same file and keeps nothing. Both read the file from disk. The two run as
// interleaved pairs in every iteration, so a busy machine slows both alike; the counter "ratio"
// is the load's time over the floor's, the figure to judge.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <simdjson.h>
#include <string>
#include <unistd.h>

#include "host/module_data_file.h"
#include "host/module_data_generator.h"

namespace orvo::host {
namespace {

namespace fs = std::filesystem;
namespace od = simdjson::ondemand;
using Clock = std::chrono::steady_clock;

constexpr std::uint32_t kSeed = 1;

// The file `orvo-diag generate N --seed 1` writes, in a temporary folder of its own.
class CGeneratedFile {
 public:
  explicit CGeneratedFile(std::size_t entries)
      : file(fs::temp_directory_path() /
             ("orvo_load_bench_" + std::to_string(::getpid()) + "_" + std::to_string(entries) + ".json")) {
    std::ofstream(file, std::ios::binary) << GenerateModuleData(entries, kSeed);
  }
  ~CGeneratedFile() { fs::remove(file); }
  CGeneratedFile(const CGeneratedFile&) = delete;
  CGeneratedFile& operator=(const CGeneratedFile&) = delete;

  const fs::path file;
};

// Visits every value, keys included, and sums what it saw so that nothing is left out.
std::size_t Visit(od::value value) {
  switch (value.type()) {
    case od::json_type::object: {
      std::size_t sum = 0;
      for (auto field : value.get_object()) {
        sum += std::string_view(field.unescaped_key()).size();
        sum += Visit(field.value());
      }
      return sum;
    }
    case od::json_type::array: {
      std::size_t sum = 0;
      for (auto element : value.get_array()) sum += Visit(element.value());
      return sum;
    }
    case od::json_type::string:
      return std::string_view(value.get_string()).size();
    case od::json_type::number:
      return static_cast<std::size_t>(od::number(value.get_number()).is_int64());
    case od::json_type::boolean:
      return bool(value.get_bool()) ? 1 : 0;
    case od::json_type::null:
      return value.is_null() ? 1 : 0;
  }
  return 0;
}

std::size_t FloorPass(const fs::path& file) {
  const simdjson::padded_string text = simdjson::padded_string::load(file.string());
  od::parser parser;
  od::document document = parser.iterate(text);
  return Visit(document.get_value());
}

double SecondsOf(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

void BM_LoadModuleDataFile(benchmark::State& state) {
  const CGeneratedFile generated(static_cast<std::size_t>(state.range(0)));
  double load = 0, floor = 0;
  for (auto _ : state) {
    auto start = Clock::now();
    benchmark::DoNotOptimize(FloorPass(generated.file));
    const double floorTime = SecondsOf(start);
    start = Clock::now();
    const ModuleData data = LoadModuleDataFile(generated.file);
    benchmark::DoNotOptimize(data.entries.data());
    const double loadTime = SecondsOf(start);
    state.SetIterationTime(loadTime);
    load += loadTime;
    floor += floorTime;
  }
  state.counters["floor_ms"] = benchmark::Counter(floor * 1000 / static_cast<double>(state.iterations()));
  state.counters["ratio"] = benchmark::Counter(load / floor);
  state.counters["MB"] = benchmark::Counter(static_cast<double>(fs::file_size(generated.file)) / 1e6);
}
BENCHMARK(BM_LoadModuleDataFile)->Arg(1000)->Arg(10000)->Arg(99999)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvo::host

BENCHMARK_MAIN();
