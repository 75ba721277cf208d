#pragma once
#include <string>

#include "platform/com/hresult.h"

namespace platform {

// A result code as people quote it: "0x" and its eight upper-case hex digits ("0x80004005").
std::string HResultText(HRESULT result);

}  // namespace platform
