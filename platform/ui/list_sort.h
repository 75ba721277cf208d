#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace platform::ui {

// The list view's sort, the same in every backend: the rows' item data in their current order,
// stably ordered by `compare` (negative: first before second). Answers, for every new position,
// the row's old index. Takes the item data once into one array, so each comparison costs only
// what `compare` itself costs; a comparison that throws leaves nothing half sorted.
std::vector<std::size_t> StableOrderByItemData(const std::vector<std::uintptr_t>& data,
                                               const std::function<int(std::uintptr_t, std::uintptr_t)>& compare);

}  // namespace platform::ui
