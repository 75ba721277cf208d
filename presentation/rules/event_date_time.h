#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/com/hresult.h"

namespace orvo {

// Rewrites an event's date and time texts, as the controller delivered them, into the display form
// of the language, shifted by the controller's time difference (a signed count of half hours).
// "ENGLISH" reads and writes month first with a 12-hour clock; every other language day first with
// a 24-hour clock. Fails with E_FAIL when a field is out of range and with E_INVALIDARG when the
// moment lies before 1 January 1970 00:00:00 UTC; both texts are then left as they were.
HRESULT FormatEventDateTime(std::u16string& date, std::u16string& time,
                            std::u16string_view languageName, std::int32_t timeDiffHalfHours);

}  // namespace orvo
