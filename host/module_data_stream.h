#pragma once
#include <string>

#include "host/module_data_file.h"

namespace orvo::host {

// The bytes of an open stream (a pipe, standard input) that is to be read as module data, read to
// its end but never beyond kModuleDataFileLimit bytes. A failure names `source` and why it cannot
// be read.
ModuleDataResult<CModuleDataText> ReadModuleDataStream(int descriptor, const std::string& source);

}  // namespace orvo::host
