// The panel's File > Export (JSON and CSV) of a generated buffer on real Qt widgets (offscreen),
// beside `orvo-diag list --format json` (or csv) of the same file run as a process of its own,
// which writes the same bytes: both read every row's details from the control.
#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "bench/paired_timing.h"
#include "host/module_data_generator.h"
#include "host/panel/panel_preferences.h"
#include "host/panel/panel_window.h"
#include "platform/ui/backend.h"
#include "platform/ui/qt/qt_backend.h"
#include "tests/server/component_module.h"
#include "tests/support/settings_sandbox.h"

extern char** environ;

namespace orvo::bench {
namespace {

platform::ui::CQtBackend* qtBackend = nullptr;

// Runs the program with the arguments, its standard output to the file, and waits for it.
bool Run(const std::vector<std::string>& arguments, const std::string& output) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  std::vector<char*> argv;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  pid_t child = 0;
  const int failed = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (failed != 0) return false;
  int status = 0;
  return ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void PanelExport(benchmark::State& state, host::GeneratedTexts texts, panel::ExportFormat format) {
  const QTemporaryDir folder;
  const std::string data = folder.filePath(QStringLiteral("generated.json")).toStdString();
  std::ofstream(data, std::ios::binary) << host::GenerateModuleData(static_cast<std::size_t>(state.range(0)), 1,
                                                                host::GeneratedBehaviour::Uniform, texts);
  const QString exported = folder.filePath(QStringLiteral("exported"));
  const std::string listed = folder.filePath(QStringLiteral("listed")).toStdString();
  const std::vector<std::string> list = {(test::BinFolder() / "orvo-diag").string(), "list", data, "--format",
                                         format == panel::ExportFormat::Json ? "json" : "csv"};
  {
    panel::PanelOptions options;
    options.file = QString::fromStdString(data);
    panel::CPanelWindow window(*qtBackend, options,
                               std::make_unique<panel::CPanelPreferences>(
                                   folder.filePath(QStringLiteral("panel.ini")).toStdString()));
    window.show();
    QApplication::processEvents();
    CPairTimes times;
    for (auto _ : state) {
      bool listedOk = false;
      const double floor = SecondsOf([&] { listedOk = Run(list, listed); });
      bool exportedOk = false;
      const double work = SecondsOf([&] { exportedOk = window.ExportTo(format, exported); });
      if (!listedOk || !exportedOk) {
        state.SkipWithError("the export or orvo-diag list failed");
        return;
      }
      times.Add(state, work, floor);
    }
    times.Report(state);
  }
  std::ifstream a(listed, std::ios::binary), b(exported.toStdString(), std::ios::binary);
  const std::string fromDiag{std::istreambuf_iterator<char>(a), {}}, fromPanel{std::istreambuf_iterator<char>(b), {}};
  if (fromDiag != fromPanel) state.SkipWithError("the panel exported other bytes than orvo-diag lists");
  state.SetComplexityN(state.range(0));
}
void BM_PanelExportJson(benchmark::State& state, host::GeneratedTexts texts) {
  PanelExport(state, texts, panel::ExportFormat::Json);
}
void BM_PanelExportCsv(benchmark::State& state, host::GeneratedTexts texts) {
  PanelExport(state, texts, panel::ExportFormat::Csv);
}
ORVO_BENCH_BOTH_TEXTS(BM_PanelExportJson, benchmark::oN);
ORVO_BENCH_BOTH_TEXTS(BM_PanelExportCsv, benchmark::oN);

}  // namespace
}  // namespace orvo::bench

// One QApplication and one installed backend for the run, both before the component module
// loads, which is registered into a settings root of the run's own, as a user's set-up has it.
int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  setenv("ORVO_BIN_DIR", ORVO_BIN_DIR, 0);
  QApplication application(argc, argv);
  platform::ui::CQtBackend backend;
  platform::ui::InstallBackend(&backend);
  orvo::bench::qtBackend = &backend;
  {
    const orvo::test::CSettingsSandbox sandbox;
    const orvo::test::CComponentModule module;
    if (!module.Loaded() || module.registerServer() != 0) return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
  }
  platform::ui::InstallBackend(nullptr);
  return 0;
}
