#include "platform/ui/list_sort.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace platform::ui {
namespace {

// A click on a header usually finds the rows in that column's order already, or in its reverse:
// one pass tells, and a strictly descending run reverses without breaking ties. Otherwise the
// rows are sorted by their values taken side by side with their old places. `compare(i, j)`
// compares the values of rows i and j; `value(i)` is row i's value.
template <typename Value, typename Compare, typename ValueOf>
std::vector<std::size_t> StableOrder(std::size_t count, const Compare& compare, const ValueOf& value) {
  bool ascending = true;
  bool descending = true;
  for (std::size_t row = 1; row < count && (ascending || descending); ++row) {
    const int step = compare(value(row - 1), value(row));
    ascending = ascending && step <= 0;
    descending = descending && step > 0;
  }
  std::vector<std::size_t> order(count);
  if (ascending) {
    std::iota(order.begin(), order.end(), std::size_t{0});
    return order;
  }
  if (descending) {
    for (std::size_t position = 0; position < count; ++position) order[position] = count - 1 - position;
    return order;
  }
  std::vector<std::pair<Value, std::size_t>> items(count);
  for (std::size_t row = 0; row < count; ++row) items[row] = {value(row), row};
  std::stable_sort(items.begin(), items.end(),
                   [&compare](const auto& left, const auto& right) { return compare(left.first, right.first) < 0; });
  for (std::size_t position = 0; position < items.size(); ++position) order[position] = items[position].second;
  return order;
}

}  // namespace

std::vector<std::size_t> StableOrderByItemData(const std::vector<std::uintptr_t>& data,
                                               const std::function<int(std::uintptr_t, std::uintptr_t)>& compare) {
  return StableOrder<std::uintptr_t>(data.size(), compare, [&data](std::size_t row) { return data[row]; });
}

std::vector<std::size_t> StableOrderByKeys(const std::vector<std::int64_t>& keys) {
  const auto compare = [](std::int64_t left, std::int64_t right) { return (left > right) - (left < right); };
  return StableOrder<std::int64_t>(keys.size(), compare, [&keys](std::size_t row) { return keys[row]; });
}

}  // namespace platform::ui
