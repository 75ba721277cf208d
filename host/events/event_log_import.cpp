/*
 * Turns a saved log into JSON text and returns that text only once it has parsed again.
 */
#include "host/events/event_log_import.h"

#include "host/module_data_file.h"

namespace orvo::events {

platform::CExpected<std::string> ImportedModuleDataJson(const SavedEventLog& log) {
  std::string json = ModuleDataJson(ImportEventLog(log));
  // The parsed data is dropped; only a failure's reason is kept, inside the returned message.
  if (const auto readBack = host::ParseModuleData(json, "the imported module data"); !readBack)
    return platform::Failure{"the log cannot be written as module data that reads back (" + readBack.Error() + ")"};
  return json;
}

}  // namespace orvo::events
