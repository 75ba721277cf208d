#pragma once
#include <string>
#include <vector>

#include "host/events/event_formats.h"
#include "host/events/event_row.h"
#include "tools/diag/diag_options.h"

namespace orvo::diag {

// The rows of one listing written to standard output a batch at a time: the same text as
// FormatRows gives for all of them at once (a CSV's header once, a JSON array's brackets around
// and commas between the objects of every batch). Throws CDiagError when the output cannot be
// written.
class CRowStream {
 public:
  CRowStream(OutputFormat format, events::SourceField source, events::CsvCells cells);

  void Write(const std::vector<events::EventRow>& rows);
  // After the last batch: what the text of no rows, or the end of the array, still needs.
  void Finish();

 private:
  OutputFormat format;
  events::SourceField source;
  events::CsvCells cells;
  // The text FormatRows gives for no rows: a CSV's header, an empty JSON array.
  std::string none;
  bool started = false;
};

}  // namespace orvo::diag
