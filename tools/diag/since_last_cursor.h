#pragma once
#include <filesystem>
#include <vector>

#include "host/events/entry_identity.h"
#include "host/events/event_row.h"
#include "platform/text/expected.h"

namespace orvo::diag {

// What earlier runs of list --since-last printed from a buffer: of each identity still in the
// buffer, how many. An entry the ring overwrote is forgotten, so the file stays the buffer's size.
class CSinceLastCursor {
 public:
  // Reads the cursor file; a file that is missing is a first run. A file that is not a cursor
  // is refused rather than overwritten later.
  static platform::CExpected<CSinceLastCursor> Read(std::filesystem::path file);

  // The rows of `shown` no earlier run printed, in their order.
  std::vector<events::EventRow> Unprinted(const std::vector<events::EventRow>& shown) const;

  // Saves, whole or not at all, that `printed` are printed too, over the entries `read` (the whole
  // reading, filters aside) holds.
  platform::CExpected<void> Save(const std::vector<events::EventRow>& read, const std::vector<events::EventRow>& printed) const;

 private:
  explicit CSinceLastCursor(std::filesystem::path file) : file(std::move(file)) {}

  std::filesystem::path file;
  events::IdentityCounts printedBefore;
};

}  // namespace orvo::diag
