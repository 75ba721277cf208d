#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace platform::ui {

// The list view's sort, the same in every backend: the rows' item data in their current order,
// stably ordered by `compare` (negative: first before second). Answers, for every new position,
// the row's old index. Takes the item data once into one array, so each comparison costs only
// what `compare` itself costs; a comparison that throws leaves nothing half sorted.
std::vector<std::size_t> StableOrderByItemData(const std::vector<std::uintptr_t>& data,
                                               const std::function<int(std::uintptr_t, std::uintptr_t)>& compare);

// The sort key of every row, worked out once from the rows' item data in their current order;
// nothing when some row's item data has no key.
using ListSortKeys = std::function<std::optional<std::vector<std::int64_t>>(const std::vector<std::uintptr_t>& data)>;

// The stable order of the rows by their keys, smallest first, in the same form: for every new
// position, the row's old index.
std::vector<std::size_t> StableOrderByKeys(const std::vector<std::int64_t>& keys);

}  // namespace platform::ui
