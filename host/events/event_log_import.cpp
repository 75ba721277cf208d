#include "host/events/event_log_import.h"

#include "host/module_data_error.h"
#include "host/module_data_file.h"

namespace orvo::events {

platform::CExpected<std::string> ImportedModuleDataJson(const SavedEventLog& log) {
  std::string json = ModuleDataJson(ImportEventLog(log));
  try {
    host::ParseModuleData(json, "the imported module data");
  } catch (const host::CModuleDataError& error) {
    return platform::Failure{std::string("the log cannot be written as module data that reads back (") + error.what() +
                             ")"};
  }
  return json;
}

}  // namespace orvo::events
