/*
 * Checks the help context number of event IDs at the edges of each range.
 */
#include "interfaces/help_context.h"

#include <gtest/gtest.h>

#include <utility>

namespace orvo {
namespace {

TEST(EventHelpContext, MapsEventIdsToTheirTopics) {
  // 0x8001 to 0xBFFF share 200000 + 0xA000 = 240960; 0xF012 gives 200000 + 0x120000 = 1379648;
  // from 0x100000 on, the low 24 bits are used alone.
  const std::pair<std::uint32_t, std::uint32_t> cases[] = {
      {0x4302, 216386},      {0x8001, 240960},    {0xA001, 240960},  {0xBFFF, 240960},
      {0x8000, 232768},      {0xC000, 249152},    {0xEFFF, 257599},  {0xF012, 1379648},
      {0xFFFFF, 16911680},   {0xE001, 257345},    {0x100000, 0x100000},
      {0x02004302, 17154},   {0xFFFFFFFF, 0xFFFFFF}, {0, 200000},
  };
  for (const auto& [eventId, context] : cases) {
    EXPECT_EQ(EventHelpContext(eventId), context) << std::hex << eventId;
  }
}

}  // namespace
}  // namespace orvo
