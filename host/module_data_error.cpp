/*
 * Hands the message to std::runtime_error and keeps the file name beside it for File().
 */
#include "host/module_data_error.h"

#include <utility>

namespace orvo::host {

CModuleDataError::CModuleDataError(std::string file, const std::string& message)
    : std::runtime_error(message), file(std::move(file)) {}

CModuleDataError::~CModuleDataError() = default;

}  // namespace orvo::host
