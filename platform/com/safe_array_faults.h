#pragma once

namespace platform {

// The platform calls of safe arrays that can fail, so that tests reach every result code of the
// containers built on them.
enum class SafeArrayCall { Create, Redim, Destroy, Access };

// The call fails after `successes` more successful calls of that kind, once.
void FailSafeArrayCall(SafeArrayCall call, int successes = 0);
void ClearSafeArrayFaults();

}  // namespace platform
