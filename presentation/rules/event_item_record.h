#pragma once
#include <string>

#include "platform/com/bstr.h"

namespace orvo {

// The item data of one row of the event list: the texts a reading gave the row, kept so that the
// Event column can switch between Text and Hex format and the rows can be sorted by their keys.
struct EventItemRecord {
  std::u16string numberText;
  std::u16string idText;
  // Shared with the reply's element, not copied: an event text may be very long.
  platform::BStr eventText;
};

}  // namespace orvo
