#include "host/module_data_error.h"

#include <utility>

namespace orvo::host {

CModuleDataError::CModuleDataError(std::string file, const std::string& message)
    : std::runtime_error(message), file(std::move(file)) {}

CModuleDataError::CModuleDataError(std::string file, const std::string& message, ModuleDataFault fault,
                                   std::string position)
    : std::runtime_error(message), file(std::move(file)), fault(fault), position(std::move(position)) {}

CModuleDataError::~CModuleDataError() = default;

}  // namespace orvo::host
