// Any panel settings file as the list of recent files: the panel reads it without crashing, keeps
// at most its limit of names, none of them empty, and adding a file puts that file first, once.
#include <QSettings>
#include <QString>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "fuzz/fuzz_input.h"
#include "host/panel/recent_files.h"

namespace {

bool Sound(const QStringList& files) {
  return files.size() <= orvo::panel::CRecentFiles::kLimit && !files.contains(QString());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const orvo::fuzz::CInputFile file("recent-files", ".ini");
  file.Write(orvo::fuzz::Bytes(data, size));
  orvo::panel::CRecentFiles recent(
      std::make_unique<QSettings>(QString::fromStdString(file.Path().string()), QSettings::IniFormat));
  if (!Sound(recent.Files())) std::abort();
  const QString added = QStringLiteral("/tmp/orvo-fuzz/module-data.json");
  recent.Add(added);
  if (!Sound(recent.Files()) || recent.Files().value(0) != added || recent.Files().count(added) != 1) std::abort();
  if (!recent.Files().isEmpty()) recent.Remove(recent.Files().last());
  if (!Sound(recent.Files())) std::abort();
  return 0;
}
