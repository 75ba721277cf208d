#include "host/events/viewable_data.h"

#include <exception>
#include <utility>

#include "host/events/not_viewable_message.h"
#include "host/events/saved_event_log.h"
#include "host/module_data_file.h"

namespace orvo::events {
namespace {

constexpr std::size_t kDetectionBytes = 4096;

}  // namespace

platform::CExpected<std::string> ReadFileBytes(const std::filesystem::path& file) {
  // A saved log is read as module data is: a regular file of bounded size, opened without
  // waiting, so a FIFO or a device named as the log neither hangs nor fills memory.
  const host::CModuleDataText text = ORVO_TRY(host::ReadModuleDataText(file));
  return std::string(text.View());
}

platform::CExpected<host::ModuleData> LoadViewableData(const std::filesystem::path& file,
                                                      const std::vector<LanguageLogLabels>& labelSets,
                                                      std::u16string_view language) {
  // Read as module data is read (a regular file, of bounded size, opened without waiting).
  const host::CModuleDataText text = ORVO_TRY(host::ReadModuleDataText(file));
  return LoadViewableText(text, file.string(), labelSets, language);
}

platform::CExpected<host::ModuleData> LoadViewableText(const host::CModuleDataText& text, const std::string& source,
                                                      const std::vector<LanguageLogLabels>& labelSets,
                                                      std::u16string_view language) {
  try {
    // The start of the bytes tells a saved log from module data.
    std::string_view start = text.View().substr(0, kDetectionBytes);
    start = start.substr(0, start.size() & ~std::size_t{1});
    if (!start.empty() && LooksLikeEventLog(start, labelSets)) {
      const platform::CExpected<SavedEventLog> log = ReadSavedEventLog(DecodeEventLogBytes(text.View()), labelSets);
      if (!log) return platform::Failure{source + ": " + log.Error()};
      return ImportEventLog(*log);
    }
    // UTF-16 text is no module data; without the labels it cannot be read as a log either.
    if (labelSets.empty() && start.find('\0') != std::string_view::npos)
      return platform::Failure{source +
                               ": reads as a saved event log, but no language module could be loaded to read "
                               "its labels (does SharedPath name their folder?)"};
    host::ModuleDataResult<host::ModuleData> data = host::ParseModuleDataText(text, source);
    if (!data) return platform::Failure{NotViewableMessage(data.GetFailure(), language).value_or(data.Error())};
    return std::move(*data);
  } catch (const std::exception& error) {
    return platform::Failure{error.what()};
  }
}

}  // namespace orvo::events
