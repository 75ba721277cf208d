#pragma once
#include <string>
#include <string_view>

namespace orvo {

// The texts of the state line, in the label set the caller chose for the language.
struct EventStateLabels {
  std::u16string externalError;
  std::u16string internalError;
  std::u16string incoming;
  std::u16string outgoing;
};

// The state line of an event, read from the state byte that opens its hex text: a line break,
// then external and internal error where flagged, then incoming or outgoing, joined by ", ".
std::u16string BuildEventStateText(std::u16string_view hexText, const EventStateLabels& labels);
// The same line, appended to `out`.
void AppendEventStateText(std::u16string& out, std::u16string_view hexText, const EventStateLabels& labels);

}  // namespace orvo
