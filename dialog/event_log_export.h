#pragma once
#include "platform/file/file_calls.h"

namespace orvo {

// The system calls the Save command's event log file goes through: the system's own unless others
// are installed here. Null puts the system's own back. Tests install a device that fills up and a
// folder that takes no new files.
void SetEventLogFileCalls(const platform::file::FileCalls* calls);

}  // namespace orvo
