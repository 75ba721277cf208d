#pragma once
#include <string>

#include "platform/com/hresult.h"

namespace orvo::regsvr {

// The result code as a reader knows it: its name when it has one the system uses, and always its
// hexadecimal value, e.g. "S_OK (0x00000000)" or "0x8007007E".
std::string DescribeResult(HRESULT result);

}  // namespace orvo::regsvr
