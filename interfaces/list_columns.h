#pragma once

// The columns of the control's event list, by index. A container that reads the list (orvo-diag
// and the panel do) takes its cells by the same indices.
namespace orvo::list_columns {

inline constexpr int kNumber = 0;
inline constexpr int kTime = 1;
inline constexpr int kDate = 2;
inline constexpr int kEvent = 3;
inline constexpr int kCount = 4;

}  // namespace orvo::list_columns
