#pragma once
#include <string>
#include <string_view>

#include "interfaces/event_log_labels.h"

namespace orvo {

// The state line of an event, read from the state byte that opens its hex text: a line break,
// then external and internal error where flagged, then incoming or outgoing, joined by ", ".
std::u16string BuildEventStateText(std::u16string_view hexText, const EventStateLabels& labels);
// The same line, appended to `out`.
void AppendEventStateText(std::u16string& out, std::u16string_view hexText, const EventStateLabels& labels);

}  // namespace orvo
