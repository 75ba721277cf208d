#pragma once
#include <span>

#include "server/orvo_diagnostic_module.h"

namespace orvo {

// The classes the module serves: the control alone, registered from script 302, with no object
// description, no categories and nothing to do at module start or end.
std::span<ObjectMapEntry> OrvoObjectMap();

}  // namespace orvo
