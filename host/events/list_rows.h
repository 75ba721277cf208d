#pragma once
#include <string>
#include <vector>

#include "host/events/buffer_entries.h"
#include "host/events/event_row.h"
#include "host/file_feature_host.h"
#include "host/module_data.h"

namespace orvo::events {

// The cells of the control's event list, row by row: No., Time, Date and Event.
using ListCells = std::vector<std::vector<std::u16string>>;

// The host's texts of the entries that the control's last reading got: the reply `call` asked
// for, taken apart by entry; none before the first reading.
BufferEntries BufferEntriesOfCall(const host::ModuleData& data, const host::HostCall* call);

// The rows of the list as a viewer of the control reads them, orvo-diag on its headless window
// as the panel on its own: the cells as shown (`hexShown`: in Hex format), the Event cells the
// other format shows (read after a click on its radio button), and the host's texts of each
// row's entry. The details are left to SetRowDetails. The rows take the cells' texts over.
std::vector<EventRow> ListEventRows(ListCells cells, ListCells otherCells, bool hexShown,
                                    const BufferEntryViews& entries);
std::vector<EventRow> ListEventRows(ListCells cells, ListCells otherCells, bool hexShown,
                                    const BufferEntries& entries);

// The same texts read from the reply the host served that reading and still keeps
// (CFeatureHost::KeptReply), as views into it: no second reply is built.
BufferEntryViews BufferViewsOfReply(const host::SharedAttributeReply& reply, const host::HostCall& call);

// The detail box of the row as the control fills it for the row, and the state line it ends with
// whenever the record is long enough to have one.
void SetRowDetails(EventRow& row, std::u16string details);

}  // namespace orvo::events
