// Any panel preferences file as the list of recent files: the panel reads it without crashing,
// keeps at most its limit of names, none of them empty, adding a file puts that file first, once,
// and the next panel reads back the list as written.
#include <QString>
#include <cstdint>
#include <cstdlib>

#include "fuzz/fuzz_input.h"
#include "host/panel/panel_preferences.h"
#include "host/panel/recent_files.h"

namespace {

bool Sound(const QStringList& files) {
  return files.size() <= orvo::panel::CRecentFiles::kLimit && !files.contains(QString());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const orvo::fuzz::CInputFile file("recent-files", ".ini");
  file.Write(orvo::fuzz::Bytes(data, size));
  orvo::panel::CPanelPreferences preferences(file.Path());
  orvo::panel::CRecentFiles recent(preferences);
  if (!Sound(recent.Files())) std::abort();
  const QString added = QStringLiteral("/tmp/orvo-fuzz/module-data.json");
  recent.Add(added);
  if (!Sound(recent.Files()) || recent.Files().value(0) != added || recent.Files().count(added) != 1) std::abort();
  if (!recent.Files().isEmpty()) recent.Remove(recent.Files().last());
  if (!Sound(recent.Files())) std::abort();
  orvo::panel::CPanelPreferences next(file.Path());
  if (orvo::panel::CRecentFiles(next).Files() != recent.Files()) std::abort();
  return 0;
}
