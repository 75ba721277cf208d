#pragma once
#include <string>

#include "host/events/saved_event_log.h"
#include "platform/text/expected.h"

namespace orvo::events {

// The module-data file an import writes for a saved log: ImportEventLog's data as JSON, checked
// by reading it back as the module-data reader does, so that no import writes a file the panel
// and orvo-diag would then refuse. The failure says why the reader refuses it.
platform::CExpected<std::string> ImportedModuleDataJson(const SavedEventLog& log);

}  // namespace orvo::events
