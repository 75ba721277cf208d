#pragma once
#include <string>
#include <string_view>

#include "host/module_data.h"

namespace orvo::host {

// The date and time texts of an entry as the host delivers them for a language: "ENGLISH" gets
// 03/07/09 and 02:05:09.123 pm (12-hour clock), every other language 07.03.09 and 14:05:09.123.
std::u16string FormatHostDate(const EntryTimestamp& timestamp, std::u16string_view language);
std::u16string FormatHostTime(const EntryTimestamp& timestamp, std::u16string_view language);

}  // namespace orvo::host
