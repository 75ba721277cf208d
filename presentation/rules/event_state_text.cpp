#include "presentation/rules/event_state_text.h"

#include <cstdint>

#include "interfaces/hex_notation.h"

namespace orvo {
namespace {

constexpr std::uint32_t kExternalError = 0x08;
constexpr std::uint32_t kInternalError = 0x04;
constexpr std::uint32_t kIncoming = 0x01;

}  // namespace

std::u16string BuildEventStateText(std::u16string_view hexText, const EventStateLabels& labels) {
  std::u16string result;
  AppendEventStateText(result, hexText, labels);
  return result;
}

void AppendEventStateText(std::u16string& result, std::u16string_view hexText, const EventStateLabels& labels) {
  const std::uint32_t state = HexTextToNumber(hexText.substr(0, 2));
  bool lineStarted = false;
  const auto append = [&](const std::u16string& label) {
    result += lineStarted ? u", " : u"\r\n";
    result += label;
    lineStarted = true;
  };
  if (state & kExternalError) append(labels.externalError);
  if (state & kInternalError) append(labels.internalError);
  append(state & kIncoming ? labels.incoming : labels.outgoing);
}

}  // namespace orvo
