/*
 * Runs one table of starting orders through both stable sort functions, one driven by a comparison
 * callback and one by integer keys, and expects the same order from each.
 */
#include "platform/ui/list_sort.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace platform::ui {
namespace {

// Comparing instead of subtracting avoids unsigned wrap-around and gives -1, 0 or 1.
int Ascending(std::uintptr_t a, std::uintptr_t b) { return (a > b) - (a < b); }

struct SortCase {
  const char* name;
  std::vector<std::uintptr_t> data;
  // Entry k is the starting index of the row that ends up at k: {2, 1, 2, 0, 1} gives 3 first,
  // where the 0 was.
  std::vector<std::size_t> expectedOrder;
};

TEST(ListSort, OrdersStablyWhateverTheStartingOrder) {
  const SortCase cases[] = {
      {"no rows", {}, {}},
      {"one row", {7}, {0}},
      {"already in order", {1, 2, 2, 3}, {0, 1, 2, 3}},
      {"strictly reversed", {4, 3, 2, 1}, {3, 2, 1, 0}},
      // Reversing would put the second 2 before the first.
      {"reversed with a tie", {3, 2, 2, 1}, {3, 1, 2, 0}},
      {"all equal", {5, 5, 5}, {0, 1, 2}},
      {"shuffled with ties", {2, 1, 2, 0, 1}, {3, 1, 4, 0, 2}},
      {"reversed but for the last row", {3, 2, 1, 4}, {2, 1, 0, 3}},
  };
  for (const SortCase& c : cases) {
    EXPECT_EQ(StableOrderByItemData(c.data, Ascending), c.expectedOrder) << c.name;
    const std::vector<std::int64_t> keys(c.data.begin(), c.data.end());
    EXPECT_EQ(StableOrderByKeys(keys), c.expectedOrder) << c.name;
  }
}

}  // namespace
}  // namespace platform::ui
