#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "host/module_data_error.h"

namespace orvo::events {

// The line a viewer shows for a file that is neither module data nor an event log the control
// saved, in the control's language (ENGLISH for any language without words of its own): the file
// and the place where it goes wrong ("FILE:line:column:"), what the file is not, and why. The
// English line ends with the reader's own words (the JSON library's about a syntax error).
// Nothing for any other fault (of a field, of a value, a file that cannot be read): its message
// says it.
std::optional<std::string> NotViewableMessage(const host::ModuleDataFailure& failure, std::u16string_view language);

}  // namespace orvo::events
