#pragma once
#include <cstdint>
#include <string>

namespace orvo {

// The item data of one row of the event list: the texts a reading gave the row, kept so that the
// Event column can switch between Text and Hex format and the rows can be sorted by their keys.
struct EventItemRecord {
  std::u16string numberText;
  std::u16string idText;
  std::u16string eventText;
  // The record's place in the order a sort is making: records with equal keys share one rank.
  // Written by RankEventRecords just before the rows are sorted; meaningless otherwise.
  std::uint32_t sortRank = 0;
};

}  // namespace orvo
