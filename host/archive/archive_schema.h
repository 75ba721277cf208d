#pragma once
#include <cstdint>
#include <string>

namespace orvo::archive {

// Why an archive of a newer schema is refused.
std::string NewerSchemaText(std::int64_t version);

// Now, in milliseconds since 1970-01-01 00:00 UTC, as an add records its moment.
std::int64_t NowMilliseconds();

}  // namespace orvo::archive
