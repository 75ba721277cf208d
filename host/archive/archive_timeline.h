#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "host/archive/archive_entries.h"
#include "host/events/event_filter.h"

namespace orvo::archive {

// The rows of a listing as the database reads them, ordered by their stored instant (none last),
// then the place of their source among those listed, the form of their shown texts and the order
// they were added in, put on the timeline MergeSourcedRows makes of the same rows: filtered as
// their texts read, ordered by the instant read now, ties in the order of source and form, and at
// most the filter's limit of them.
//
// The instant read now is the one stored unless the local zone of the listing is another than
// that of the add; then the two differ by no more than the zones' offsets can, kSettledAfter. A
// row is therefore held until the stored instants have passed its own by that much: no row still
// to come can go before it then.
class CArchiveTimeline {
 public:
  CArchiveTimeline(const events::EventFilter& filter, ListedRowsSink sink);
  CArchiveTimeline(const CArchiveTimeline&) = delete;
  CArchiveTimeline& operator=(const CArchiveTimeline&) = delete;

  // One row as read; false once nothing more is wanted.
  bool Take(std::string_view source, int place, const EntryFieldViews& fields);
  // The end of a batch the database sent: the rows settled so far go to the sink.
  bool EndBatch();
  // The end of the rows; answers how many the filter left out because their moment did not read.
  std::size_t Finish();

  // Two zones' offsets from UTC are each at most a day and an hour; a wall-clock time a zone
  // skips reads an hour on.
  static constexpr std::int64_t kSettledAfter = (2 * 25 + 1) * 3'600'000LL;

 private:
  struct Placed {
    events::EventRow row;
    std::int64_t instant = 0;  // read now; none as the largest
    int rank = 0;              // the place of its source and the form of its texts
  };

  // Hands on, in order, the held rows whose instant is earlier than `before`.
  void Settle(std::int64_t before);
  bool Wanted() const;
  bool HandOn();

  events::EventFilter filter;
  events::CEventRowTest dayFirst;
  events::CEventRowTest monthFirst;
  ListedRowsSink sink;
  std::vector<Placed> held;  // in the order read, or by instant and rank once settled
  std::int64_t latestStored = 0;
  std::vector<events::EventRow> settled;
  std::size_t written = 0;
  std::size_t unreadable = 0;
  bool stopped = false;
};

}  // namespace orvo::archive
