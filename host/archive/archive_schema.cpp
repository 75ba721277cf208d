/*
 * Words the refusal of an archive with a newer schema and reads the system clock for adds; the
 * clock can be set back, so later adds may carry earlier moments.
 */
#include "host/archive/archive_schema.h"

#include <chrono>

#include "host/archive/archive.h"

namespace orvo::archive {

std::string NewerSchemaText(std::int64_t version) {
  return "the archive was written by a newer orvo-diag (schema version " + std::to_string(version) +
         "; this one reads up to version " + std::to_string(kArchiveSchemaVersion) + "): use that version";
}

std::int64_t NowMilliseconds() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

}  // namespace orvo::archive
