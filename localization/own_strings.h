#pragma once
#include "platform/resources/string_table.h"

namespace orvo {

// The component's own string table: the English texts of IDs 615 to 653 (there is no 640) and
// 678, generated from the English table file. The texts when no language module is loaded.
const platform::resources::StringTable* OwnStringTable();

}  // namespace orvo
