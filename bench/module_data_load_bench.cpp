// Loading a module-data file, against its floor: a simdjson on-demand pass that visits every
// value of the same file, undoing the escapes of every string and key, and keeps nothing. Both
// read the file from disk, as interleaved pairs, on repeated and on distinct texts.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <simdjson.h>
#include <string>
#include <unistd.h>

#include "bench/paired_timing.h"
#include "host/module_data_file.h"
#include "host/module_data_generator.h"

namespace orvo::host {
namespace {

namespace fs = std::filesystem;
namespace od = simdjson::ondemand;

constexpr std::uint32_t kSeed = 1;

// The file `orvo-diag generate N --seed 1 --texts T` writes, in a temporary folder of its own.
class CGeneratedFile {
 public:
  CGeneratedFile(std::size_t entries, GeneratedTexts texts)
      : file(fs::temp_directory_path() /
             ("orvo_load_bench_" + std::to_string(::getpid()) + "_" + std::to_string(entries) + ".json")) {
    std::ofstream(file, std::ios::binary) << GenerateModuleData(entries, kSeed, GeneratedBehaviour::Uniform, texts);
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

void BM_LoadModuleDataFile(benchmark::State& state, GeneratedTexts texts) {
  const CGeneratedFile generated(static_cast<std::size_t>(state.range(0)), texts);
  bench::CPairTimes times;
  // The data is let go of outside the timing: freeing it is no part of loading.
  std::optional<ModuleData> data;
  for (auto _ : state) {
    const double floor = bench::SecondsOf([&] { benchmark::DoNotOptimize(FloorPass(generated.file)); });
    data.reset();
    bench::SettleHeap();
    const double work = bench::SecondsOf([&] { data.emplace(*LoadModuleDataFile(generated.file)); });
    benchmark::DoNotOptimize(data->entries.data());
    times.Add(state, work, floor);
  }
  times.Report(state);
  state.SetComplexityN(state.range(0));
  state.counters["MB"] = static_cast<double>(fs::file_size(generated.file)) / 1e6;
}
ORVO_BENCH_BOTH_TEXTS(BM_LoadModuleDataFile, benchmark::oN);

}  // namespace
}  // namespace orvo::host

BENCHMARK_MAIN();
