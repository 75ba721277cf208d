#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "host/events/language_log_labels.h"
#include "host/module_data.h"
#include "platform/text/expected.h"

namespace orvo::diag {

// A FILE of "-" is standard input, named so in messages.
inline constexpr const char* kStandardInputName = "-";

// What a FILE or LOG argument holds: its bytes, or what a viewer shows of it.
platform::CExpected<std::string> ReadInputBytes(const std::string& file);
// A file that is neither module data nor a saved log is told in `language`, the control's.
platform::CExpected<host::ModuleData> LoadInput(const std::string& file,
                                                const std::vector<events::LanguageLogLabels>& labels,
                                                std::u16string_view language);

}  // namespace orvo::diag
