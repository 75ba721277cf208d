#pragma once
#include <string>

#include "platform/com/bstr.h"

namespace orvo {

// The item data of one row of the event list: the texts a reading gave the row, kept so that the
// Event column can switch between Text and Hex format and the rows can be sorted by their keys.
// The Time, Date and Event cells of the list keep no texts of their own but show these.
struct EventItemRecord {
  std::u16string numberText;
  std::u16string idText;
  // Shared with the reply's element, not copied: an event text may be very long.
  platform::BStr eventText;
  // Shared with the reply's elements too, or made from them when the time difference applies.
  platform::BStr timeText = {};
  platform::BStr dateText = {};
};

}  // namespace orvo
