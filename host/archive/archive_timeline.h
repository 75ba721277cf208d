#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "host/archive/archive_entries.h"
#include "host/events/event_filter.h"

namespace orvo::archive {

// The rows of a listing as the database reads them, ordered by their stored instant (none last),
// then the position of their source among those listed, the form of their shown texts and the
// order they were added in, put on the timeline MergeSourcedRows makes of the same rows: filtered
// as their texts read, ordered by the instant read now, ties in the order of source and form, and
// at most the filter's limit of them.
//
// The instant read now is the stored one unless the local zone changed between add and listing;
// both are read from the same wall clock by rules that never run backwards, so they disagree only
// among rows of one instant under either. Rows are therefore held while the instants of the next
// rows might still put one of them in front, and ordered when they are settled.
class CArchiveTimeline {
 public:
  CArchiveTimeline(const events::EventFilter& filter, ListedRowsSink sink);
  CArchiveTimeline(const CArchiveTimeline&) = delete;
  CArchiveTimeline& operator=(const CArchiveTimeline&) = delete;

  // One row as read; false once nothing more is wanted.
  bool Take(std::string_view source, int position, const EntryFieldViews& fields);
  // The end of a batch the database sent: the rows settled so far go to the sink.
  bool EndBatch();
  // The end of the rows; answers how many the filter left out because their moment did not read.
  std::size_t Finish();

 private:
  struct Placed {
    events::EventRow row;
    std::int64_t instant = 0;  // read now; none as the largest
    int rank = 0;              // the source's position and the form of its texts
  };

  void CloseRun();
  void Settle();
  bool Wanted() const;
  bool HandOn();

  events::EventFilter filter;
  events::CEventRowTest dayFirst;
  events::CEventRowTest monthFirst;
  ListedRowsSink sink;
  // Rows of one stored instant as they come, and before them those that instants of the rows still
  // to come might reorder.
  std::vector<Placed> run;
  std::int64_t runStored = 0;
  std::vector<Placed> held;
  std::int64_t heldLatest = 0;
  std::vector<events::EventRow> settled;
  std::size_t written = 0;
  std::size_t unreadable = 0;
  bool stopped = false;
};

}  // namespace orvo::archive
