#include "platform/ui/list_sort.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace platform::ui {

std::vector<std::size_t> StableOrderByItemData(const std::vector<std::uintptr_t>& data,
                                               const std::function<int(std::uintptr_t, std::uintptr_t)>& compare) {
  std::vector<std::size_t> order(data.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  // A click on a header usually finds the rows in that column's order already, or in its
  // reverse: one pass tells, and a strictly descending run reverses without breaking ties.
  bool ascending = true;
  bool descending = true;
  for (std::size_t row = 1; row < data.size() && (ascending || descending); ++row) {
    const int step = compare(data[row - 1], data[row]);
    ascending = ascending && step <= 0;
    descending = descending && step > 0;
  }
  if (ascending) return order;
  if (descending) {
    std::reverse(order.begin(), order.end());
    return order;
  }
  std::vector<std::pair<std::uintptr_t, std::size_t>> items(data.size());
  for (std::size_t row = 0; row < data.size(); ++row) items[row] = {data[row], row};
  std::stable_sort(items.begin(), items.end(),
                   [&compare](const auto& left, const auto& right) { return compare(left.first, right.first) < 0; });
  for (std::size_t position = 0; position < items.size(); ++position) order[position] = items[position].second;
  return order;
}

}  // namespace platform::ui
