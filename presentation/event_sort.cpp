#include "presentation/event_sort.h"

#include <string_view>

#include "platform/text/wide_integer.h"

namespace orvo {
namespace {

// The list compares its texts as the platform's zero-terminated strings, so a text ends at its
// first zero code unit.
std::u16string_view UpToTerminator(const std::u16string& text) {
  return std::u16string_view(text).substr(0, text.find(u'\0'));
}

int Sign(int value) { return (value > 0) - (value < 0); }

}  // namespace

int CompareEventRecords(const EventItemRecord* a, const EventItemRecord* b, int column,
                        bool hexFormat) {
  if (a == nullptr || b == nullptr) return 0;
  switch (static_cast<EventSortColumn>(column)) {
    case EventSortColumn::Number: {
      const auto left = platform::WToI(a->numberText);
      const auto right = platform::WToI(b->numberText);
      return (left > right) - (left < right);
    }
    case EventSortColumn::Event: {
      const std::u16string& left = hexFormat ? a->idText : a->eventText;
      const std::u16string& right = hexFormat ? b->idText : b->eventText;
      return Sign(UpToTerminator(left).compare(UpToTerminator(right)));
    }
  }
  return 0;
}

}  // namespace orvo
