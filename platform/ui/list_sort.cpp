#include "platform/ui/list_sort.h"

#include <algorithm>
#include <utility>

namespace platform::ui {

std::vector<std::size_t> StableOrderByItemData(const std::vector<std::uintptr_t>& data,
                                               const std::function<int(std::uintptr_t, std::uintptr_t)>& compare) {
  std::vector<std::pair<std::uintptr_t, std::size_t>> items(data.size());
  for (std::size_t row = 0; row < data.size(); ++row) items[row] = {data[row], row};
  std::stable_sort(items.begin(), items.end(),
                   [&compare](const auto& first, const auto& second) { return compare(first.first, second.first) < 0; });
  std::vector<std::size_t> order(items.size());
  for (std::size_t position = 0; position < items.size(); ++position) order[position] = items[position].second;
  return order;
}

}  // namespace platform::ui
