#pragma once
#include "dialog/event_log_file.h"

namespace orvo {

// The write the Save command's event log file uses: the system's own unless one is installed
// here. Null puts the system's own back. Tests install a device that fills up.
void SetEventLogWriteFunction(CEventLogFile::WriteFunction write);

}  // namespace orvo
