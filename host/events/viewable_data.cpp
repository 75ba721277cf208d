#include "host/events/viewable_data.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

#include "host/events/saved_event_log.h"
#include "host/module_data_file.h"

namespace orvo::events {
namespace {

constexpr std::size_t kDetectionBytes = 4096;

}  // namespace

Expected<std::string> ReadFileBytes(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) return Failure{file.string() + ": cannot be read: " + std::strerror(errno)};
  std::string bytes((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
  if (stream.bad()) return Failure{file.string() + ": cannot be read: " + std::strerror(errno)};
  return bytes;
}

Expected<host::ModuleData> LoadViewableData(const std::filesystem::path& file,
                                            const std::vector<EventLogLabels>& labelSets) {
  // The start of a file tells a saved log from module data; the module-data reader reads the
  // rest itself.
  std::string start(kDetectionBytes, '\0');
  std::ifstream stream(file, std::ios::binary);
  stream.read(start.data(), static_cast<std::streamsize>(start.size()));
  start.resize(static_cast<std::size_t>(stream.gcount()) & ~std::size_t{1});
  if (stream.gcount() > 0 && LooksLikeEventLog(start, labelSets)) {
    const Expected<std::string> bytes = ReadFileBytes(file);
    if (!bytes) return Failure{bytes.Error()};
    const Expected<SavedEventLog> log = ReadSavedEventLog(DecodeEventLogBytes(*bytes), labelSets);
    if (!log) return Failure{file.string() + ": " + log.Error()};
    return ImportEventLog(*log);
  }
  // UTF-16 text is no module data; without the labels it cannot be read as a log either.
  if (labelSets.empty() && start.find('\0') != std::string::npos)
    return Failure{file.string() + ": reads as a saved event log, but no language module could be loaded to read "
                                   "its labels (does SharedPath name their folder?)"};
  try {
    return host::LoadModuleDataFile(file);
  } catch (const std::exception& error) {
    return Failure{error.what()};
  }
}

}  // namespace orvo::events
