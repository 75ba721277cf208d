/*
 * Builds the failures for unreadable sources, leaving the fault at Other and the position empty.
 */
#include "host/module_data_error.h"

#include <cerrno>
#include <system_error>

#include "host/module_data_message.h"

namespace orvo::host {

ModuleDataFailure CannotReadModuleData(const std::string& source, const std::string& reason) {
  return ModuleDataFailure(OneLine(source, kShownWhole) + ": cannot be read: " + reason, source);
}

ModuleDataFailure ModuleDataOutOfMemory(const std::string& source) {
  // The system's text for ENOMEM becomes the reason.
  return CannotReadModuleData(source, std::generic_category().message(ENOMEM));
}

}  // namespace orvo::host
