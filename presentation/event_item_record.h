#pragma once
#include <string>

namespace orvo {

// The item data of one row of the event list: the texts a reading gave the row, kept so that the
// Event column can switch between Text and Hex format and the rows can be sorted by their keys.
struct EventItemRecord {
  std::u16string numberText;
  std::u16string idText;
  std::u16string eventText;
};

}  // namespace orvo
